#include "src/app/app.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "src/lib/lib/lib.hpp"
#include "src/lib/error/error.hpp"

namespace app {
namespace {

[[noreturn]] void refuse(const std::string& line) {
  std::cout << line << "\n" << std::flush;
  std::exit(1);
}

}  // namespace

void App::checkEnv(const std::string& env) {
  if (env.empty()) erro::P(erro::N("No env is set"));
}

void App::Build(const ctx::Context& c, const std::string& env) {
  checkEnv(env);
  Container = std::make_shared<container::Container>();
  Container->BuildContainer(env);
  Configure(c);
}

void App::Configure(const ctx::Context& c) {
  Container->Dotor->Act(c);
  if (Container->Config->IsDevEnv()) Container->Logger->SetProfiling(true);
  Container->JwtMiddleware->Initialize(c);
}

void App::Run(const ctx::Context& c, const std::vector<std::string>& args) {
  if (args.size() < 2) refuse("No command given");
  const std::string& command = args[1];
  if (command == "web") {
    if (auto err = Container->WebCommand->Act(c)) {
      erro::P(erro::W("Cannot run 'web' command", err));
    }
    return;
  }
  if (command == "load-dictionary") {
    lib::Poe(Container->LoadDictionaryCommand->Act(ctx::Background()));
    return;
  }
  refuse("Invalid command: " + command);
}

}  // namespace app
