/*
 * Reads whole files by passing the call to the injected operating-system interface. MustReadFile
 * adds a variant that raises for callers that cannot handle a failure.
 */
#include "src/lib/filesystem/filesystem.hpp"

#include "src/lib/lib/lib.hpp"

namespace filesystem {

std::string Filesystem::MustReadFile(const ctx::Context& c, const std::string& path) const {
  auto [content, err] = ReadFile(c, path);
  lib::Poe(err);
  return std::move(content);
}

std::pair<std::string, fault::ErrorPtr> Filesystem::ReadFile(const ctx::Context& c,
                                                             const std::string& path) const {
  return OperatingSystemInterface->ReadFile(c, path);
}

}  // namespace filesystem
