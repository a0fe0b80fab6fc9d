/*
 * Opens the database file through the plain SQLite C API, separate from the program's own
 * connection, so tests can run statements and read the journal mode as an outside client would.
 * The file is opened read-write without the create flag. The handle is closed in the destructor,
 * and copying is deleted so it is closed only once.
 */
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace sql_test {

// Another process's connection to the file: a plain SQLite handle, as the sqlite3 shell has.
class OtherProcess {
 public:
  explicit OtherProcess(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherProcess() { sqlite3_close(db_); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;

  void Exec(const std::string& text) {
    char* why = nullptr;
    // SQLite's message is copied and freed before throwing, so the runtime_error text is the
    // statement, ": ", then that message.
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &why);
    const std::string message = why ? why : "";
    sqlite3_free(why);
    if (rc != SQLITE_OK) throw std::runtime_error(text + ": " + message);
  }
  std::string JournalMode() {
    std::string mode;
    sqlite3_exec(
        db_, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] ? values[0] : "";
          return 0;
        },
        &mode, nullptr);
    return mode;
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace sql_test
