/*
 * Implements the operating-system interface with the C library's environment and stdio calls. The
 * context argument is accepted but unused throughout, and failures come back as plain error values
 * carrying the strerror text rather than as exceptions.
 */
#include "src/lib/operating_system/operating_system_ipl.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/fault/plain_error.hpp"

namespace operating_system {
namespace {

// Builds messages like "open /x: No such file or directory" from the operation name and the errno
// code.
fault::ErrorPtr systemError(const std::string& operation, int code) {
  return fault::NewPlain(operation + ": " + std::strerror(code));
}

// Lets unique_ptr close the file on every return path of ReadFile.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string OperatingSystemIpl::Getenv(const ctx::Context& c, const std::string& key) const {
  // Both unset and set-but-empty come back as "", so callers that must tell them apart use
  // LookupEnv.
  return LookupEnv(c, key).value_or("");
}

std::optional<std::string> OperatingSystemIpl::LookupEnv(const ctx::Context&,
                                                         const std::string& key) const {
  const char* value = std::getenv(key.c_str());
  // getenv returns null only when the variable is unset; an empty value still yields an empty
  // string.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

fault::ErrorPtr OperatingSystemIpl::Setenv(const ctx::Context&, const std::string& key,
                                           const std::string& value) const {
  // setenv would cut a name or value at an embedded NUL; refuse it instead.
  if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos) {
    return systemError("setenv", EINVAL);
  }
  // The third argument 1 makes setenv overwrite an existing value instead of keeping it.
  if (::setenv(key.c_str(), value.c_str(), 1) != 0) return systemError("setenv", errno);
  return nullptr;
}

std::pair<std::string, fault::ErrorPtr> OperatingSystemIpl::ReadFile(
    const ctx::Context&, const std::string& path) const {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {"", systemError("open " + path, errno)};
  std::string content;
  // Reads in 64 KiB stack chunks, appending each one until fread returns 0 at end of file or on
  // error.
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, n);
  // ferror separates a failed read from a normal end of file; fread is not required to set errno,
  // so EIO is reported instead.
  if (std::ferror(file.get())) return {"", systemError("read " + path, EIO)};
  return {std::move(content), nullptr};
}

}  // namespace operating_system
