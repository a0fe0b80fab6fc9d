#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/lib/ctx/context.hpp"

// Declared only: the process's entry point need not parse every service.
namespace container {
struct Container;
}

namespace app {

// The process: checks the environment name, builds the container, loads the configuration
// and runs the command named on the command line.
struct App {
  std::shared_ptr<container::Container> Container;

  void Build(const ctx::Context& c, const std::string& env);
  void Configure(const ctx::Context& c);
  // Runs the command named by args[1]; a missing or unknown command ends the process with
  // exit code 1 after saying so on standard output.
  void Run(const ctx::Context& c, const std::vector<std::string>& args);

  static void checkEnv(const std::string& env);
  // Serving needs the database file prepared beforehand: a missing, unreadable or empty file
  // ends the process with exit code 1 and one line on standard error that says how to prepare
  // it. The file is never created here.
  void checkDatabase(const ctx::Context& c,
                     const std::function<void(const std::string& why)>& waiting) const;
  // Checks the database file, then opens it before the server listens, so that its journal
  // (a write-ahead log) is set up here and never left to whichever request comes first.
  void openDatabase(const ctx::Context& c) const;
};

}  // namespace app
