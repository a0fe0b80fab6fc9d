#pragma once

#include <memory>
#include <string>

#include "src/lib/config/config_data.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/reflect/fields.hpp"

namespace config {

// Settings, all read from the process environment (through the operating-system interface) at
// every call: nothing is cached, so the key-value file's entries apply once it is loaded.
struct Config {
  ConfigData Data;
  std::shared_ptr<operating_system::OperatingSystemInterface> OperatingSystemInterface;

  std::string GetRootDir() const;
  // The run mode, the variable ENV ("dev", "test", anything else; empty when unset).
  std::string GetRunMode(const ctx::Context& c) const;
  bool IsDevEnv() const;
  bool IsDevOrTestEnv() const;
  std::string GetEnvValue(const ctx::Context& c, const std::string& key) const;
  bool HasEnvValue(const ctx::Context& c, const std::string& key) const;
  // The value when the variable is set (possibly empty); otherwise raises
  // "env variable key not exist" with the detail "key".
  std::string MustGetEnvValue(const ctx::Context& c, const std::string& key) const;

  // The root directory fixed at build time, absolute and cleaned.
  static std::string DefaultRootDir();
  // The run mode as os gives it: the one place that names the variable.
  static std::string RunModeOf(const operating_system::OperatingSystemInterface& os,
                               const ctx::Context& c);

  TAVORO_FIELDS(Data, OperatingSystemInterface)
};

}  // namespace config
