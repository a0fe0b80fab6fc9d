#pragma once

#include <memory>
#include <string>
#include <utility>

#include "src/lib/ctx/context.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/reflect/fields.hpp"

namespace filesystem {

// Whole-file reads through the operating-system interface.
struct Filesystem {
  std::shared_ptr<operating_system::OperatingSystemInterface> OperatingSystemInterface;

  // The whole file as text; raises the read error itself.
  std::string MustReadFile(const ctx::Context& c, const std::string& path) const;
  std::pair<std::string, fault::ErrorPtr> ReadFile(const ctx::Context& c,
                                                   const std::string& path) const;

  TAVORO_FIELDS(OperatingSystemInterface)
};

}  // namespace filesystem
