#pragma once

#include <memory>
#include <string>

#include "src/lib/config/config_data.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/reflect/fields.hpp"

namespace config {

// Settings, all read from the process environment at every call (nothing is cached, so the
// key-value file's entries apply once it is loaded).
struct Config {
  ConfigData Data;
  std::shared_ptr<operating_system::OperatingSystemInterface> OperatingSystemInterface;

  std::string GetRootDir() const;
  bool IsDevEnv() const;
  bool IsDevOrTestEnv() const;
  std::string GetEnvValue(const ctx::Context& c, const std::string& key) const;
  bool HasEnvValue(const ctx::Context& c, const std::string& key) const;
  // The value when the variable is set (possibly empty); otherwise raises
  // "env variable key not exist" with the detail "key".
  std::string MustGetEnvValue(const ctx::Context& c, const std::string& key) const;

  // The root directory fixed at build time, absolute and cleaned.
  static std::string DefaultRootDir();

  TAVORO_FIELDS(Data, OperatingSystemInterface)
};

}  // namespace config
