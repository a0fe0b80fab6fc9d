#pragma once

#include <memory>
#include <string>

#include "src/lib/config/config.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/filesystem/filesystem.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/reflect/fields.hpp"

namespace dotor {

// Loads the key-value file (root directory + "/config/envs/env.dot") into the process
// environment, overriding what was there, once at start-up.
struct Dotor {
  std::shared_ptr<config::Config> Config;
  std::shared_ptr<operating_system::OperatingSystemInterface> OperatingSystemInterface;
  std::shared_ptr<filesystem::Filesystem> Filesystem;

  void Act(const ctx::Context& c) const;
  // Sets every "key=value" line of `content`; empty lines are skipped, nothing is trimmed.
  void Load(const ctx::Context& c, const std::string& content) const;

  TAVORO_FIELDS(Config, OperatingSystemInterface, Filesystem)
};

}  // namespace dotor
