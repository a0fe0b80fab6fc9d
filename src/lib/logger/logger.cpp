/*
 * Formats and writes log lines and keeps per-request profiles. The level calls filter by level,
 * then emit builds a Log from the message and the key/value arguments, and fillLog stamps the
 * request id, level and tracing flag. perform then files the line into its request's profile
 * (under Data.Mu, only with profiling on and a known uid) before writing it to standard output.
 * Profiles are searched newest first and capped at kMaxProfiles, the oldest being dropped.
 */
#include "src/lib/logger/logger.hpp"

#include <unistd.h>

#include "src/lib/ctx/request_keys.hpp"
#include "src/lib/engine/control_bytes.hpp"
#include "src/lib/error/error.hpp"

namespace logger {
namespace {

int priority(std::string_view level) {
  if (level == "debug") return 0;
  if (level == "warn") return 2;
  if (level == "error") return 3;
  return 1;
}

std::string colour(std::string_view level) {
  if (level == "info") return "\x1b[34m";
  if (level == "warn") return "\x1b[33m";
  if (level == "debug") return "\x1b[36m";
  if (level == "error") return "\x1b[31m";
  return "";
}

void writeOut(const std::string& text) {
  // One write per line keeps lines of concurrent requests whole; failures are ignored.
  [[maybe_unused]] ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
}

}  // namespace

std::string Logger::uidOf(const ctx::Context& c) const {
  return Contexter ? Contexter->MayGetUid(c) : contexter::Contexter::MayGetText(c, ctx::kUidKey);
}

bool Logger::shouldLog(std::string_view level) const {
  return priority(level) >= priority(Data.Level);
}

LogPtr Logger::N(std::string text) const {
  auto line = std::make_shared<Log>();
  line->Text = std::move(text);
  return line;
}

void Logger::DebugL(const ctx::Context& c, const LogPtr& line) {
  if (!shouldLog("debug")) return;
  fillLog(c, *line, "debug");
  perform(c, line);
}

void Logger::emit(const ctx::Context& c, std::string_view level, std::string_view message,
                  const std::vector<Arg>& args) {
  auto line = N(std::string(message));
  fillLog(c, *line, level);
  // Arguments alternate key and value: each key must be a text with a value after it, e.g.
  // ("path", "/a", "n", 3) gives path=/a n=3.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (!args[i].Key || i + 1 == args.size()) erro::P("Invalid logging arguments");
    // A value whose kind ToText cannot convert raises the same cast error as Log::KV.
    if (!args[i + 1].Value) Log::failCast(*args[i].Key);
    line->Kvts.push_back(KVT{*args[i].Key, *args[i + 1].Value, {}});
  }
  perform(c, line);
}

void Logger::fillLog(const ctx::Context& c, Log& line, std::string_view level) const {
  line.Ctx = uidOf(c);
  line.Level = std::string(level);
  line.Traced = Data.Tracing;
}

void Logger::perform(const ctx::Context& c, const LogPtr& line) {
  if (Data.Profiling) {
    std::string uid = uidOf(c);
    // Requests without a uid are printed but never profiled.
    if (!uid.empty()) {
      std::lock_guard lock(Data.Mu);
      getOrCreateProfile(uid)->Logs.push_back(line);
    }
  }
  writeOut(Line(*line) + "\n");
}

std::string Logger::Line(const Log& line) {
  std::string out = colour(line.Level) + "[" + line.Level + "]\x1b[0m " + line.Text;
  // Values often come from outside (paths, names): a line break in one must not forge a line.
  for (const KVT& kvt : line.Kvts) {
    out += " " + engine::EscapedControls(kvt.Key) + "=" + engine::EscapedControls(kvt.Value);
  }
  return out;
}

ProfilePtr Logger::getOrCreateProfile(const std::string& uid) {
  // The asking request is almost always one of the latest.
  for (auto it = Data.Profiles.rbegin(); it != Data.Profiles.rend(); ++it) {
    if ((*it)->Uid == uid) return *it;
  }
  Data.Profiles.push_back(std::make_shared<Profile>(Profile{uid, {}}));
  // Adding the 1001st profile drops the oldest, so the deque stays at kMaxProfiles.
  if (Data.Profiles.size() > LoggerData::kMaxProfiles) Data.Profiles.pop_front();
  return Data.Profiles.back();
}

std::pair<ProfilePtr, bool> Logger::FindCurrentProfile(const ctx::Context& c) {
  std::string uid = uidOf(c);
  if (uid.empty()) return {nullptr, false};
  std::lock_guard lock(Data.Mu);
  return {getOrCreateProfile(uid), true};
}

ProfilePtr Logger::GetProfileByUid(const ctx::Context&, const std::string& uid) {
  std::lock_guard lock(Data.Mu);
  return getOrCreateProfile(uid);
}

std::vector<LogPtr> Logger::LogsOf(const ProfilePtr& profile) {
  std::lock_guard lock(Data.Mu);
  return profile ? profile->Logs : std::vector<LogPtr>{};
}

}  // namespace logger
