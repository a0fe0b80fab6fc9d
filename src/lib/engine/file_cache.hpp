#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Small files of one static mount kept in memory, so that an event loop can answer them without
// touching the disk. A kept file is trusted for a short while after it was read or checked
// against the disk; after that a worker checks it again (a stat, and a read only when it
// changed). Bounded: a file over the per-file limit is never kept, and when the kept files pass
// the total the oldest kept go first.
class FileCache {
 public:
  using Clock = std::chrono::steady_clock;

  struct File {
    std::string bytes;
    std::time_t modified = 0;
    // The modification time to the nanosecond and the size: a file whose stat shows both
    // unchanged is not read again.
    std::int64_t version = 0;
    std::string lastModified;
    std::string_view contentType;
  };

  FileCache(std::size_t maxBytes, std::size_t maxFileBytes, Clock::duration trusted);
  FileCache(const FileCache&) = delete;
  FileCache& operator=(const FileCache&) = delete;

  // The kept copy of the file under key when it was checked within the trusted time (times
  // slack, for an answer already promised by a check a moment ago); never touches the disk.
  std::shared_ptr<const File> Recent(std::string_view key, int slack = 1) const;
  // The file at path, kept under key: the kept copy when the disk shows it unchanged, else read
  // and kept. nullptr when there is no regular file at path or it is too large to keep.
  std::shared_ptr<const File> Load(std::string_view key, const std::string& path);

 private:
  struct Entry {
    std::shared_ptr<const File> file;
    Clock::time_point checked;
  };

  void Keep(std::string_view key, std::shared_ptr<const File> file, Clock::time_point now);

  const std::size_t maxBytes_;
  const std::size_t maxFileBytes_;
  const Clock::duration trusted_;
  mutable std::shared_mutex mu_;
  std::unordered_map<std::string, Entry> entries_;
  // Keys in the order they were first kept: the first to go when the total is passed.
  std::deque<std::string> order_;
  std::size_t bytes_ = 0;
};

}  // namespace engine
