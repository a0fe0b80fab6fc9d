#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"

namespace operating_system {

// The process environment and the file system, behind an interface so tests can stand in.
class OperatingSystemInterface {
 public:
  virtual ~OperatingSystemInterface() = default;
  // The value, or an empty text when the variable is not set.
  virtual std::string Getenv(const ctx::Context& c, const std::string& key) const = 0;
  // The value when set (an empty value counts as set).
  virtual std::optional<std::string> LookupEnv(const ctx::Context& c,
                                               const std::string& key) const = 0;
  // Sets or overwrites the variable; an error value when the environment refuses it.
  virtual fault::ErrorPtr Setenv(const ctx::Context& c, const std::string& key,
                                 const std::string& value) const = 0;
  // The whole content, or the platform's read error.
  virtual std::pair<std::string, fault::ErrorPtr> ReadFile(const ctx::Context& c,
                                                           const std::string& path) const = 0;
};

}  // namespace operating_system
