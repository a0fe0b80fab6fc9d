#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/src/lib/engine/loopback_client.hpp"
#include "tests/src/lib/logger/stdout_tap.hpp"
#include "tests/src/lib/sql_db/other_process.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

namespace fs = std::filesystem;

std::string binary() {
  const char* fromEnv = std::getenv("TAVORO_BINARY");
  return fromEnv != nullptr ? fromEnv : TAVORO_BINARY;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A started process of the built binary: its standard output read through a pipe, so a test
// waits for what the process says instead of sleeping; its errors kept in a file of a
// temporary root.
struct Process {
  pid_t pid = -1;
  int out = -1;
  fs::path err;
  std::string said;

  int Wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    char buf[4096];
    for (ssize_t n; (n = read(out, buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Waits for a whole line of standard output holding needle; everything said so far.
  const std::string& WaitForLine(std::string_view needle) {
    logger::testing::ReadUntilLine(out, said, needle);
    return said;
  }
  // The text after needle on its line, once the process said it; empty when it never does.
  std::string WaitForValue(std::string_view needle) {
    return logger::testing::AfterOnLine(WaitForLine(needle), needle);
  }
  // Standard output as far as it was read: all of it once the process ended.
  const std::string& Out() const { return said; }
  std::string Err() const { return slurp(err); }
  ~Process() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (out >= 0) close(out);
  }
};

struct StartupTest : testing::Test {
  fs::path root;
  int runs = 0;

  void SetUp() override {
    root =
        fs::temp_directory_path() / ("tavoro-startup-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "config/envs");
    WriteDot("");
    // Serving needs a prepared database.
    fs::create_directories(root / "data");
    fs::copy_file(sql_test::SchemaFile().Path(), root / "data/db.db");
  }
  void TearDown() override { fs::remove_all(root); }

  void WriteDot(const std::string& content) {
    std::ofstream(root / "config/envs/env.dot") << content;
  }

  // Starts the binary with a clean environment: only the given variables and ROOT_DIR.
  void Start(Process& p, std::vector<std::string> args, std::vector<std::string> env) {
    ++runs;
    p.err = root / ("err" + std::to_string(runs));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    p.out = ends[0];
    env.push_back("ROOT_DIR=" + root.string());
    // Start-up initialises the token login, and serving builds the session store: both need
    // their signing keys.
    env.push_back("JWT_SECRET_KEY=startup-jwt-key");
    env.push_back("SESSION_SECRET_KEY=startup-session-key");
    args.insert(args.begin(), binary());
    p.pid = fork();
    if (p.pid == 0) {
      dup2(ends[1], STDOUT_FILENO);
      close(ends[0]);
      close(ends[1]);
      freopen(p.err.c_str(), "w", stderr);
      std::vector<char*> argv, envp;
      for (auto& a : args) argv.push_back(a.data());
      for (auto& e : env) envp.push_back(e.data());
      argv.push_back(nullptr);
      envp.push_back(nullptr);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(ends[1]);
  }

  int Run(Process& p, std::vector<std::string> args, std::vector<std::string> env) {
    Start(p, std::move(args), std::move(env));
    return p.Wait();
  }
};

TEST_F(StartupTest, CommandDispatch) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out;
  };
  for (const Case& k :
       {Case{{}, 1, "No command given\n"}, Case{{"Web"}, 1, "Invalid command: Web\n"},
        Case{{"load-dictionary", "extra"}, 0, ""}}) {
    Process p;
    EXPECT_EQ(Run(p, k.args, {"ENV=test"}), k.code);
    EXPECT_EQ(p.Out(), k.out);
    EXPECT_EQ(p.Err(), "Configuration loaded from " + root.string() + "/config/envs/env.dot\n");
  }
}

TEST_F(StartupTest, MissingEnvIsReportedWithStack) {
  WriteDot("broken line without equals\n");
  Process p;
  EXPECT_EQ(Run(p, {"web"}, {}), 1);
  std::string err = p.Err();
  const std::string head =
      "\n------\n[E] Recovered in main\n\n\n--- TOP ERROR --- \n  No env is set\n    in ";
  ASSERT_EQ(err.substr(0, head.size()), head) << err;
  EXPECT_NE(err.find("src/app/app.cpp:"), std::string::npos);
  EXPECT_NE(err.find("app::App::Build"), std::string::npos) << err;
  EXPECT_EQ(err.find("Configuration loaded"), std::string::npos);
  EXPECT_EQ(p.Out(), "");
}

TEST_F(StartupTest, LineWithoutEqualsStopsStartUp) {
  WriteDot("A=1\nno equals here\n");
  Process p;
  EXPECT_EQ(Run(p, {"load-dictionary"}, {"ENV=prod"}), 1);
  EXPECT_EQ(p.Err().rfind(
                "\n------\n[E] Recovered in main\n\nInvalid dot file for line no equals here\n", 0),
            0u)
      << p.Err();
}

// "web" serves only from a prepared database file; it says how to prepare one and never
// creates it.
TEST_F(StartupTest, WebRefusesADatabaseFileThatIsMissingOrHoldsNoTables) {
  const fs::path db = root / "data/db.db";
  const std::string prepare = "; prepare it with scripts/serve.sh, or with: sqlite3 " +
                              db.string() + " < data/schema.sql\n";
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::string line;
  };
  const Case cases[] = {
      {"missing file", [&] { fs::remove(db); },
       "Cannot start: the database file " + db.string() + " does not exist" + prepare},
      {"missing directory", [&] { fs::remove_all(root / "data"); },
       "Cannot start: the database file " + db.string() + " does not exist" + prepare},
      {"empty file", [&] { std::ofstream(db, std::ios::trunc).flush(); },
       "Cannot start: the database file " + db.string() + " holds none of the tables" + prepare},
      {"other tables",
       [&] {
         fs::remove(db);
         sqlite3* made = nullptr;
         sqlite3_open(db.c_str(), &made);
         sqlite3_exec(made, "CREATE TABLE notes(x)", nullptr, nullptr, nullptr);
         sqlite3_close(made);
       },
       "Cannot start: the database file " + db.string() + " holds none of the tables" + prepare},
      {"not a database", [&] { std::ofstream(db, std::ios::trunc) << std::string(2048, 'x'); },
       "Cannot start: the database file " + db.string() +
           " cannot be read: file is not a database\n"},
  };
  for (const Case& k : cases) {
    fs::create_directories(root / "data");
    k.arrange();
    const bool existed = fs::exists(db);
    const auto size = existed ? fs::file_size(db) : 0;
    WriteDot("PORT=0\n");  // the process stops before it listens
    Process p;
    EXPECT_EQ(Run(p, {"web"}, {"ENV=prod"}), 1) << k.name;
    const std::string err = p.Err();
    EXPECT_EQ(err, "Configuration loaded from " + root.string() + "/config/envs/env.dot\n" + k.line)
        << k.name;
    EXPECT_EQ(p.Out(), "") << k.name;
    EXPECT_EQ(fs::exists(db), existed) << k.name;
    if (existed) {
      EXPECT_EQ(fs::file_size(db), size) << k.name;
    }
    EXPECT_EQ(fs::exists(root / "data"), existed || k.name != "missing directory") << k.name;
  }
}

// One raw request over a socket, the target sent exactly as given; the whole answer.
std::string rawGet(int port, const std::string& target) {
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(sock);
    return "";
  }
  const std::string request =
      "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
  (void)!write(sock, request.data(), request.size());
  std::string answer;
  char buf[4096];
  for (ssize_t n; (n = read(sock, buf, sizeof buf)) > 0;)
    answer.append(buf, static_cast<size_t>(n));
  close(sock);
  return answer;
}

// Port 0 and DEBUG_PORT 0 let the system choose free ports, which the process names in its
// log: parallel tests never race for a port.
constexpr const char* kStartLine = "Starting web server on ";
constexpr const char* kDebugLine = "Dev tool SSE server started on :";

TEST_F(StartupTest, WebServesAndSecondInstanceFails) {
  WriteDot("PORT=0\nSECRET_IN_DOT=dot-secret\n");
  Process first;
  Start(first, {"web"}, {"ENV=dev", "DEBUG_PORT=0"});
  const std::string port = first.WaitForValue(kStartLine);
  ASSERT_FALSE(port.empty()) << first.Out() << first.Err();
  const int number = std::stoi(port);
  using engine::testing::Exchange;
  const auto missing = Exchange(number, "GET", "/anything");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "404 page not found");
  EXPECT_EQ(Exchange(number, "GET", "/ping").body, R"({"message":"pong"})");
  const auto root = Exchange(number, "GET", "/");
  EXPECT_EQ(root.status, 302);
  EXPECT_EQ(root.headers.Get("Location"), "/app/");
  const std::string escaped = rawGet(number, "/assets/../config/envs/env.dot");
  EXPECT_EQ(escaped.rfind("HTTP/1.1 404", 0), 0u) << escaped;
  EXPECT_EQ(escaped.find("dot-secret"), std::string::npos);
  // In the development environment every request leaves an access line.
  const std::string out = first.WaitForLine("\"/ping\"");
  EXPECT_EQ(out.rfind("\x1b[34m[info]\x1b[0m Starting web server on " + port + "\n", 0), 0u) << out;
  EXPECT_NE(out.find("\"/ping\""), std::string::npos) << out;

  WriteDot("PORT=" + port + "\n");
  Process second;
  EXPECT_EQ(Run(second, {"web"}, {"ENV=prod"}), 1);
  std::string err = second.Err();
  EXPECT_NE(err.find("\n------\n[E] Recovered in main\n\n\n--- TOP ERROR --- \n"
                     "  Cannot run 'web' command\n    in "),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("--- PREV ERRORS --- \n  cannot run web router\n    in "), std::string::npos);
  EXPECT_NE(err.find("    - port:" + port + "\n--- BASE ERROR --- \n  listen tcp 0.0.0.0:" + port +
                     ": Address already in use\n"),
            std::string::npos)
      << err;
}

// The file comes from the sqlite3 shell, with a rollback journal. The server sets up its
// write-ahead log as it starts, before any request: another process that then holds the file's
// write lock holds up no page, where left to the first request the log could be refused by
// that very lock for the life of the process.
TEST_F(StartupTest, WebSetsUpTheLogBeforeTheFirstRequest) {
  WriteDot("PORT=0\nADMIN_PASSWORD=startup-password\n");
  sql_test::OtherProcess shell((root / "data/db.db").string());
  ASSERT_EQ(shell.JournalMode(), "delete");
  shell.Exec("INSERT INTO users(name) VALUES ('Rosalind')");
  Process server;
  Start(server, {"web"}, {"ENV=prod"});
  const std::string port = server.WaitForValue(kStartLine);
  ASSERT_FALSE(port.empty()) << server.Out() << server.Err();
  EXPECT_EQ(sql_test::OtherProcess((root / "data/db.db").string()).JournalMode(), "wal");

  shell.Exec("BEGIN EXCLUSIVE");
  using engine::testing::Exchange;
  const int number = std::stoi(port);
  const auto login =
      Exchange(number, "POST", "/auth/login", "Content-Type: application/x-www-form-urlencoded\r\n",
               "username=qorlu&password=startup-password");
  std::string cookie;
  for (const auto& field : login.headers.All("Set-Cookie")) {
    if (field.rfind("jwt=", 0) == 0) cookie = field.substr(0, field.find(';'));
  }
  ASSERT_FALSE(cookie.empty()) << login.status << " " << login.body;
  const auto list = Exchange(number, "GET", "/app/list-users", "Cookie: " + cookie + "\r\n");
  EXPECT_EQ(list.status, 200);
  EXPECT_NE(list.body.find("Rosalind"), std::string::npos);
  shell.Exec("ROLLBACK");
}

// Another process holds the file as the server starts: the server says so once and waits, then
// serves the file with its write-ahead log set up, where it used to give up at once.
TEST_F(StartupTest, WebWaitsOutALockHeldAtItsStart) {
  WriteDot("PORT=0\n");
  sql_test::OtherProcess shell((root / "data/db.db").string());
  shell.Exec("BEGIN EXCLUSIVE");
  Process server;
  Start(server, {"web"}, {"ENV=prod"});
  const std::string& said = server.WaitForLine("waiting for it");
  EXPECT_NE(said.find("The database file is held by another process (database is locked)"),
            std::string::npos)
      << said << server.Err();
  shell.Exec("COMMIT");
  ASSERT_FALSE(server.WaitForValue(kStartLine).empty()) << server.Out() << server.Err();
  EXPECT_EQ(sql_test::OtherProcess((root / "data/db.db").string()).JournalMode(), "wal");
}

// A listening socket on a port the system chose, held while it lives.
struct HeldPort {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  HeldPort() {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd, 1) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port = ntohs(addr.sin_port);
    }
  }
  ~HeldPort() { close(fd); }
};

TEST_F(StartupTest, TheDebugServerRunsInDevelopmentOnly) {
  WriteDot("PORT=0\n");
  Process dev;
  Start(dev, {"web"}, {"ENV=dev", "DEBUG_PORT=0"});
  const std::string debugPort = dev.WaitForValue(kDebugLine);
  ASSERT_FALSE(debugPort.empty()) << dev.Out() << dev.Err();
  const std::string stream =
      logger::testing::StreamUntilLine(std::stoi(debugPort), "GET /sse HTTP/1.1\r\nHost: x\r\n\r\n",
                                       "data: Debug server connected\n\n");
  EXPECT_NE(stream.find("data: Debug server connected\n\n"), std::string::npos) << stream;

  // Outside development nothing binds DEBUG_PORT. The test holds that port: a debug server
  // could not bind it and would end the process with "Invalid DEBUG_PORT env value".
  const HeldPort held;
  ASSERT_NE(held.port, 0);
  Process prod;
  Start(prod, {"web"}, {"ENV=prod", "DEBUG_PORT=" + std::to_string(held.port)});
  const std::string port = prod.WaitForValue(kStartLine);
  ASSERT_FALSE(port.empty()) << prod.Out() << prod.Err();
  EXPECT_EQ(engine::testing::Exchange(std::stoi(port), "GET", "/ping").status, 200);
  kill(prod.pid, SIGTERM);
  prod.Wait();
  EXPECT_EQ(prod.Out().find(kDebugLine), std::string::npos) << prod.Out();
  EXPECT_EQ(prod.Err().find("DEBUG_PORT"), std::string::npos) << prod.Err();

  Process invalid;
  EXPECT_EQ(Run(invalid, {"web"}, {"ENV=dev", "DEBUG_PORT=abc"}), 1);
  EXPECT_NE(invalid.Err().find("Invalid DEBUG_PORT env value"), std::string::npos) << invalid.Err();
  EXPECT_NE(invalid.Err().find("- value:abc"), std::string::npos) << invalid.Err();
}

}  // namespace
