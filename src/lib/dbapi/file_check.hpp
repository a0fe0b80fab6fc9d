#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dbapi {

// Whether a SQLite file can be served from, looked at without creating or changing it.
struct FileCheck {
  enum class State { Ready, Missing, Unreadable, WithoutTables };
  State state = State::Ready;
  // Why the file could not be read, in SQLite's or the system's words.
  std::string why;

  // Opens the file at path as it is (never creating it) and looks for the tables: Ready when it
  // holds at least one of them. While another process holds the file locked, waits (a busy
  // timeout at a time), calling waiting with the reason before each new try; without waiting,
  // a locked file is Unreadable.
  static FileCheck Of(const std::string& path, const std::vector<std::string_view>& tables,
                      const std::function<void(const std::string& why)>& waiting = nullptr);
};

}  // namespace dbapi
