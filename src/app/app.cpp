/*
 * Starts the process: Build names an environment, makes the container and configures it, then Run
 * dispatches on the command named on the command line. Build must come before Run, since every
 * step reads Container. For "web", a file-backed sqlite3 database is checked for its tables and
 * connected before the web command acts. A missing or unknown command, or a file that is not
 * ready, ends the process with exit code 1.
 */
#include "src/app/app.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "src/app/container/container.hpp"
#include "src/lib/dbapi/file_check.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/mdl/event.hpp"
#include "src/mdl/garden.hpp"
#include "src/mdl/garden_task.hpp"
#include "src/mdl/plant.hpp"
#include "src/mdl/plant_task.hpp"
#include "src/mdl/plantation.hpp"
#include "src/mdl/seed_program.hpp"
#include "src/mdl/user.hpp"

namespace app {
namespace {

// Reports on standard output, unlike checkDatabase, which uses standard error.
[[noreturn]] void refuse(const std::string& line) {
  std::cout << line << "\n" << std::flush;
  std::exit(1);
}

// The tables the program reads and writes; the file is prepared from data/schema.sql.
const std::vector<std::string_view>& entityTables() {
  // Built once on first call, so the returned reference stays valid for the whole process.
  static const std::vector<std::string_view> tables{
      mdl::Garden::kTable,     mdl::GardenTask::kTable,  mdl::Plant::kTable, mdl::PlantTask::kTable,
      mdl::Plantation::kTable, mdl::SeedProgram::kTable, mdl::User::kTable,  mdl::Event::kTable};
  return tables;
}

}  // namespace

void App::checkDatabase(const ctx::Context& c,
                        const std::function<void(const std::string& why)>& waiting) const {
  const std::string path = Container->SqlDb->DataSourceName(c);
  const dbapi::FileCheck check = dbapi::FileCheck::Of(path, entityTables(), waiting);
  const std::string prepare =
      "; prepare it with scripts/serve.sh, or with: sqlite3 " + path + " < data/schema.sql";
  std::string line;
  // Only Ready returns. Every other state builds one line and falls through to the exit below. The
  // Unreadable case gives check.why instead of the prepare hint.
  switch (check.state) {
    case dbapi::FileCheck::State::Ready:
      return;
    case dbapi::FileCheck::State::Missing:
      line = "Cannot start: the database file " + path + " does not exist" + prepare;
      break;
    case dbapi::FileCheck::State::WithoutTables:
      line = "Cannot start: the database file " + path + " holds none of the tables" + prepare;
      break;
    case dbapi::FileCheck::State::Unreadable:
      line = "Cannot start: the database file " + path + " cannot be read: " + check.why;
      break;
  }
  // Flushing standard output first keeps earlier output ahead of the error line when both streams
  // go to one place.
  std::cout << std::flush;
  std::cerr << line << "\n" << std::flush;
  std::exit(1);
}

void App::openDatabase(const ctx::Context& c) const {
  sql::Sql& sql = *Container->Sql;
  // Other drivers and in-memory sqlite3 skip both the check and the connect here.
  if (sql.Driver() != "sqlite3" || sql.IsInMemory(c)) return;
  // The same notice goes to the check and the connect, so both report waits on a lock alike.
  const auto waiting = Container->SqlDb->LockNotice(c);
  checkDatabase(c, waiting);
  Container->SqlDb->Connect(c, waiting);
}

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
  // args[0] holds the program name, so a command needs at least two entries.
  if (args.size() < 2) refuse("No command given");
  const std::string& command = args[1];
  if (command == "web") {
    openDatabase(c);
    if (auto err = Container->WebCommand->Act(c)) {
      erro::P(erro::W("Cannot run 'web' command", err));
    }
    return;
  }
  if (command == "load-dictionary") {
    // Runs under a background context rather than c, and without opening the database first.
    lib::Poe(Container->LoadDictionaryCommand->Act(ctx::Background()));
    return;
  }
  refuse("Invalid command: " + command);
}

}  // namespace app
