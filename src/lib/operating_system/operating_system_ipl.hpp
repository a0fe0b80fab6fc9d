/*
 * Declares the concrete implementation of the operating-system interface that reaches the real
 * process environment and file system; it has no fields, so every instance behaves the same.
 */
#pragma once

#include "src/lib/operating_system/operating_system_interface.hpp"

namespace operating_system {

// The real process environment and file system.
class OperatingSystemIpl : public OperatingSystemInterface {
 public:
  // Cannot tell an unset variable from one set to an empty value; LookupEnv can.
  std::string Getenv(const ctx::Context& c, const std::string& key) const override;
  std::optional<std::string> LookupEnv(const ctx::Context& c,
                                       const std::string& key) const override;
  fault::ErrorPtr Setenv(const ctx::Context& c, const std::string& key,
                         const std::string& value) const override;
  std::pair<std::string, fault::ErrorPtr> ReadFile(const ctx::Context& c,
                                                   const std::string& path) const override;
};

}  // namespace operating_system
