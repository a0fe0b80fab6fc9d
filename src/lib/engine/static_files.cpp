#include "src/lib/engine/static_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "src/lib/engine/context.hpp"
#include "src/lib/engine/http_date.hpp"
#include "src/lib/engine/route_tree.hpp"
#include "src/lib/engine/ascii_lower.hpp"

namespace engine {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kContentTypes{{
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".html", "text/html; charset=utf-8"},
    {".htm", "text/html; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".xml", "text/xml; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".avif", "image/avif"},
    {".ico", "image/x-icon"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
    {".ttf", "font/ttf"},
    {".pdf", "application/pdf"},
    {".wasm", "application/wasm"},
}};

// Whether path, with every link resolved, still lies below dir: a link inside the mount may
// not lead out of it.
bool InsideDirectory(const std::string& dir, const std::string& path) {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::canonical(dir, ec);
  if (ec) return false;
  const std::filesystem::path real = std::filesystem::canonical(path, ec);
  if (ec) return false;
  const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return rootEnd == root.end() && realAt != real.end();
}

// Whether a segment of the safe relative path below dir is a link (or cannot be looked at).
// Without one the file lies below dir as written, and resolving both paths, a walk over every
// directory of each on every request, is not needed.
bool ReachedThroughLink(const std::string& dir, std::string_view relative) {
  std::string path = dir;
  for (const std::string_view segment : SplitPath(relative)) {
    path += '/';
    path += segment;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return true;
  }
  return false;
}

// length bytes of the file from offset on, read straight into a text of that size.
bool ReadPart(const std::string& path, std::size_t offset, std::size_t length, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.resize(length);
  bool ok = true;
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t got =
        ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    // A file that shrank while it was read ends where it ended.
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  out.resize(done);
  ::close(fd);
  return ok;
}

// A decimal number of digits only; a number too big for the type reads as its largest value,
// which lies past the end of any file.
std::optional<std::uint64_t> rangeNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
  if (ec != std::errc()) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

struct ByteRange {
  enum class Kind { Whole, Part, Unsatisfiable };
  Kind kind = Kind::Whole;
  std::uint64_t first = 0;
  std::uint64_t length = 0;
};

// The part of a file of size bytes that a Range header asks for.
ByteRange rangeOf(std::string_view header, std::uint64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  header = trimmed(header);
  if (header.size() < kUnit.size() || AsciiLower(header.substr(0, kUnit.size())) != kUnit) {
    return {};
  }
  std::vector<std::string_view> ranges;
  for (std::string_view rest = header.substr(kUnit.size()); !rest.empty();) {
    const std::size_t comma = rest.find(',');
    const std::string_view range = trimmed(rest.substr(0, comma));
    if (!range.empty()) ranges.push_back(range);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  if (ranges.size() != 1) return {};
  const std::size_t dash = ranges[0].find('-');
  if (dash == std::string_view::npos) return {};
  const std::string_view from = trimmed(ranges[0].substr(0, dash));
  const std::string_view to = trimmed(ranges[0].substr(dash + 1));
  if (from.empty()) {
    const auto suffix = rangeNumber(to);
    if (!suffix) return {};
    if (*suffix == 0 || size == 0) return {ByteRange::Kind::Unsatisfiable};
    const std::uint64_t length = std::min(*suffix, size);
    return {ByteRange::Kind::Part, size - length, length};
  }
  const auto first = rangeNumber(from);
  if (!first) return {};
  std::uint64_t last = size == 0 ? 0 : size - 1;
  if (!to.empty()) {
    const auto asked = rangeNumber(to);
    if (!asked || *asked < *first) return {};
    last = std::min(*asked, last);
  }
  if (*first >= size) return {ByteRange::Kind::Unsatisfiable};
  return {ByteRange::Kind::Part, *first, last - *first + 1};
}

void answerUnsatisfiable(Context& c, std::uint64_t size) {
  c.Header("Content-Range", "bytes */" + std::to_string(size));
  c.String(416, "416 requested range not satisfiable");
}

struct FileFacts {
  std::time_t modified;
  std::uint64_t size;
  std::string_view lastModified;
  std::string_view contentType;
};

// The answer for a file, from a copy kept in memory or from the disk: readPart(first, length,
// out) gives its bytes, false when they cannot be read.
template <typename ReadPartOf>
void answerFile(Context& c, const FileFacts& file, const ReadPartOf& readPart) {
  c.Header("Last-Modified", std::string(file.lastModified));
  c.Header("Accept-Ranges", "bytes");
  const std::string since = c.GetHeader("If-Modified-Since");
  if (!since.empty()) {
    const std::time_t sinceSeconds = ParseHttpDate(since);
    if (sinceSeconds >= 0 && file.modified <= sinceSeconds) {
      c.Status(304);
      return;
    }
  }
  ByteRange range = rangeOf(c.GetHeader("Range"), file.size);
  // A range of a file that changed since the client's copy would mix two versions.
  if (c.HasHeader("If-Range") && ParseHttpDate(c.GetHeader("If-Range")) != file.modified) {
    range = ByteRange{};
  }
  if (range.kind == ByteRange::Kind::Unsatisfiable) return answerUnsatisfiable(c, file.size);
  if (range.kind == ByteRange::Kind::Whole) range = {ByteRange::Kind::Whole, 0, file.size};
  std::string bytes;
  if (!readPart(range.first, range.length, bytes)) return AnswerNotFound(c);
  // The file may have shrunk below the range since it was looked at.
  if (range.kind == ByteRange::Kind::Part && bytes.empty()) {
    return answerUnsatisfiable(c, file.size);
  }
  if (range.kind == ByteRange::Kind::Whole) {
    return c.Data(200, file.contentType, std::move(bytes));
  }
  c.Header("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                std::to_string(range.first + bytes.size() - 1) + "/" +
                                std::to_string(file.size));
  c.Data(206, file.contentType, std::move(bytes));
}

}  // namespace

bool SafeFilePath(std::string_view path) {
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
    return false;
  }
  const auto segments = SplitPath(path);
  // A dot segment is ".." or a hidden file (".env", ".git/config"): neither is an asset.
  return std::none_of(segments.begin(), segments.end(),
                      [](std::string_view segment) { return segment.starts_with('.'); });
}

std::string_view ContentTypeFor(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return "application/octet-stream";
  }
  const std::string extension = AsciiLower(path.substr(dot));
  for (const auto& [known, type] : kContentTypes) {
    if (known == extension) return type;
  }
  return "application/octet-stream";
}

void AnswerNotFound(Context& c) {
  c.String(404, "404 page not found");
}

HandlerFunc StaticFileHandler(std::string dir, std::shared_ptr<FileCache> cache) {
  return [dir = std::move(dir), cache = std::move(cache)](Context& c) {
    const std::string relative = c.Param("filepath");
    // Only files that passed the checks below are ever kept. The slack covers a request that
    // the loop took on because the copy was recent, and that reaches here a moment later.
    if (cache) {
      if (const auto kept = cache->Recent(relative, 2)) return ServeKeptFile(c, *kept);
    }
    if (!SafeFilePath(relative)) return AnswerNotFound(c);
    const std::string full = dir + relative;
    if (ReachedThroughLink(dir, relative) && !InsideDirectory(dir, full)) {
      return AnswerNotFound(c);
    }
    if (cache) {
      if (const auto kept = cache->Load(relative, full)) return ServeKeptFile(c, *kept);
    }
    ServeFile(c, full);
  };
}

void ServeFile(Context& c, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return AnswerNotFound(c);
  const std::string lastModified = HttpDate(info.st_mtime);
  const FileFacts facts{info.st_mtime, static_cast<std::uint64_t>(info.st_size), lastModified,
                        ContentTypeFor(path)};
  answerFile(c, facts, [&path](std::uint64_t first, std::uint64_t length, std::string& out) {
    return ReadPart(path, first, length, out);
  });
}

void ServeKeptFile(Context& c, const FileCache::File& file) {
  const FileFacts facts{file.modified, file.bytes.size(), file.lastModified, file.contentType};
  answerFile(c, facts, [&file](std::uint64_t first, std::uint64_t length, std::string& out) {
    out.assign(file.bytes, first, length);
    return true;
  });
}

}  // namespace engine
