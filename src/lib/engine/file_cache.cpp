/*
 * Keeps whole files in memory under a caller's key, bounded by a per-file and a total byte limit.
 * Recent answers from memory alone when the entry was checked within the trusted time times slack.
 * Load stats the file and reuses the kept copy when its nanosecond modification time and size both
 * match; otherwise it reads the file outside the lock and passes it to Keep. Keep inserts or
 * replaces the entry, then evicts in first-kept order until the total fits. One shared_mutex
 * guards entries_, order_ and bytes_.
 */
#include "src/lib/engine/file_cache.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>

#include "src/lib/engine/http_date.hpp"
#include "src/lib/engine/static_files.hpp"

namespace engine {

namespace {

std::int64_t VersionOf(const struct stat& info) {
  // Seconds and nanoseconds in one number, e.g. 10 s and 5 ns give 10'000'000'005.
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// The whole file of size bytes; false when it cannot be read or shrank while it was read.
bool ReadWhole(const std::string& path, std::size_t size, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.resize(size);
  std::size_t done = 0;
  bool ok = true;
  while (done < size) {
    // Reading at offset done resumes a short read where it stopped; a read of 0 means the file is
    // shorter than its stat said.
    const ssize_t got = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return ok;
}

}  // namespace

FileCache::FileCache(std::size_t maxBytes, std::size_t maxFileBytes, Clock::duration trusted)
    : maxBytes_(maxBytes), maxFileBytes_(std::min(maxFileBytes, maxBytes)), trusted_(trusted) {}

std::shared_ptr<const FileCache::File> FileCache::Recent(std::string_view key, int slack) const {
  const Clock::time_point now = Clock::now();
  std::shared_lock lock(mu_);
  const auto found = entries_.find(std::string(key));
  // With trusted_ of 2 s and slack 3, an entry checked 5 s ago is still returned.
  if (found == entries_.end() || now - found->second.checked > trusted_ * slack) return nullptr;
  return found->second.file;
}

std::shared_ptr<const FileCache::File> FileCache::Load(std::string_view key,
                                                       const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > maxFileBytes_) return nullptr;
  // Taken before the read, so the entry's checked time is the moment of the stat.
  const Clock::time_point now = Clock::now();
  {
    std::unique_lock lock(mu_);
    const auto found = entries_.find(std::string(key));
    if (found != entries_.end() && found->second.file->version == VersionOf(info) &&
        found->second.file->bytes.size() == size) {
      // An unchanged file only renews its check time and is not read again.
      found->second.checked = now;
      return found->second.file;
    }
  }
  auto file = std::make_shared<File>();
  // The read runs without the lock, so two Loads of one key may both read; the second Keep
  // replaces the first.
  if (!ReadWhole(path, size, file->bytes)) return nullptr;
  file->modified = info.st_mtime;
  file->version = VersionOf(info);
  file->lastModified = HttpDate(info.st_mtime);
  file->contentType = ContentTypeFor(path);
  Keep(key, file, now);
  return file;
}

void FileCache::Keep(std::string_view key, std::shared_ptr<const File> file,
                     Clock::time_point now) {
  std::unique_lock lock(mu_);
  const std::size_t size = file->bytes.size();
  auto [at, added] = entries_.try_emplace(std::string(key));
  if (added) {
    // A replaced key keeps its first place in order_; only a new key goes to the back.
    order_.emplace_back(key);
  } else {
    bytes_ -= at->second.file->bytes.size();
  }
  at->second = Entry{std::move(file), now};
  bytes_ += size;
  while (bytes_ > maxBytes_ && !order_.empty()) {
    const auto oldest = entries_.find(order_.front());
    // An evicted key leaves both entries_ and order_ together, so a front key missing from
    // entries_ is just skipped.
    if (oldest != entries_.end()) {
      bytes_ -= oldest->second.file->bytes.size();
      entries_.erase(oldest);
    }
    order_.pop_front();
  }
}

}  // namespace engine
