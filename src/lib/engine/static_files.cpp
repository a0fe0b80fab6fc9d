#include "src/lib/engine/static_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <utility>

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

// The whole file, read straight into a text of its size.
bool ReadFile(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (ok) out.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (ok && done < out.size()) {
    const ssize_t got = ::read(fd, out.data() + done, out.size() - done);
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

HandlerFunc StaticFileHandler(std::string dir) {
  return [dir = std::move(dir)](Context& c) {
    const std::string relative = c.Param("filepath");
    if (!SafeFilePath(relative)) return AnswerNotFound(c);
    const std::string full = dir + relative;
    struct stat info {};
    if (::stat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return AnswerNotFound(c);
    if (ReachedThroughLink(dir, relative) && !InsideDirectory(dir, full)) {
      return AnswerNotFound(c);
    }
    const std::time_t modified = info.st_mtime;
    c.Header("Last-Modified", HttpDate(modified));
    const std::string since = c.GetHeader("If-Modified-Since");
    if (!since.empty()) {
      const std::time_t sinceSeconds = ParseHttpDate(since);
      if (sinceSeconds >= 0 && modified <= sinceSeconds) {
        c.Status(304);
        return;
      }
    }
    std::string bytes;
    if (!ReadFile(full, bytes)) return AnswerNotFound(c);
    c.Data(200, ContentTypeFor(relative), std::move(bytes));
  };
}

}  // namespace engine
