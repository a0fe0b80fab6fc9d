#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/lib/contexter/contexter.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/logger/log.hpp"
#include "src/lib/logger/logger_data.hpp"
#include "src/lib/logger/profile.hpp"
#include "src/lib/reflect/fields.hpp"

namespace logger {

// One element of a call's flat key/value list: its text when it is a key-like text, and its
// converted value (empty when its kind cannot be logged).
struct Arg {
  std::optional<std::string> Key;
  std::optional<std::string> Value;

  template <typename T>
  static Arg Of(const T& item) {
    Arg arg{std::nullopt, erro::ToText(item)};
    if constexpr (std::is_convertible_v<const T&, std::string_view>) arg.Key = arg.Value;
    return arg;
  }
};

// The logging service: coloured levelled lines on standard output and, with profiling on,
// the lines of every request kept under its request id.
struct Logger {
  std::shared_ptr<contexter::Contexter> Contexter;
  LoggerData Data;

  template <typename... Args>
  void Debug(const ctx::Context& c, std::string_view message, const Args&... args) {
    log(c, "debug", message, args...);
  }
  template <typename... Args>
  void Info(const ctx::Context& c, std::string_view message, const Args&... args) {
    log(c, "info", message, args...);
  }
  template <typename... Args>
  void Warn(const ctx::Context& c, std::string_view message, const Args&... args) {
    log(c, "warn", message, args...);
  }

  LogPtr N(std::string text) const;
  void DebugL(const ctx::Context& c, const LogPtr& line);

  std::pair<ProfilePtr, bool> FindCurrentProfile(const ctx::Context& c);
  ProfilePtr GetProfileByUid(const ctx::Context& c, const std::string& uid);
  // A copy of a profile's lines, taken under the lock, for readers that walk them.
  std::vector<LogPtr> LogsOf(const ProfilePtr& profile);

  void SetProfiling(bool on) { Data.Profiling = on; }
  bool shouldLog(std::string_view level) const;
  static std::string Line(const Log& line);

  TAVORO_FIELDS(Contexter, Data)

 private:
  template <typename... Args>
  void log(const ctx::Context& c, std::string_view level, std::string_view message,
           const Args&... args) {
    if (!shouldLog(level)) return;
    emit(c, level, message, std::vector<Arg>{Arg::Of(args)...});
  }
  void emit(const ctx::Context& c, std::string_view level, std::string_view message,
            const std::vector<Arg>& args);
  // The request id; a logger made outside the container reads it without its reader.
  std::string uidOf(const ctx::Context& c) const;
  void fillLog(const ctx::Context& c, Log& line, std::string_view level) const;
  void perform(const ctx::Context& c, const LogPtr& line);
  ProfilePtr getOrCreateProfile(const std::string& uid);
};

}  // namespace logger
