/*
 * Test doubles for the middleware tests. FakeOs serves the environment and files from maps, and
 * FixedClock returns a set instant. Env builds a Config that shares its FakeOs, so later changes
 * to Os->Env are seen through the Config. Req builds an engine request, and CookieValue reads one
 * cookie from a Set-Cookie field.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include "base/fault/plain_error.hpp"

#include "base/tempo/instant.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/engine/engine.hpp"
#include "src/lib/operating_system/operating_system_interface.hpp"
#include "src/lib/time/time.hpp"

namespace middlewares::testing {

// An environment and files held in maps, so tests never touch the process's own.
class FakeOs : public operating_system::OperatingSystemInterface {
 public:
  // Env is mutable because Setenv is a const override yet must store the value.
  mutable std::map<std::string, std::string> Env;
  std::map<std::string, std::string> Files;

  // A missing key and an empty value both give "". LookupEnv tells them apart by returning nullopt
  // for the missing key.
  std::string Getenv(const ctx::Context& c, const std::string& key) const override {
    return LookupEnv(c, key).value_or("");
  }
  std::optional<std::string> LookupEnv(const ctx::Context&, const std::string& key) const override {
    const auto found = Env.find(key);
    return found == Env.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  fault::ErrorPtr Setenv(const ctx::Context&, const std::string& key,
                         const std::string& value) const override {
    Env[key] = value;
    return nullptr;
  }
  std::pair<std::string, fault::ErrorPtr> ReadFile(const ctx::Context&,
                                                   const std::string& path) const override {
    const auto found = Files.find(path);
    // A missing path gives an empty text and a plain error naming the path.
    if (found == Files.end()) return {"", fault::NewPlain("open " + path + ": no such file")};
    return {found->second, nullptr};
  }
};

// A clock that shows what the test sets.
class FixedClock : public clocks::Time {
 public:
  explicit FixedClock(std::int64_t unix) : now_(tempo::Instant::FromUnix(unix)) {}
  tempo::Instant Now() const override { return now_; }
  void Set(tempo::Instant now) { now_ = now; }
  void Advance(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  tempo::Instant now_;
};

struct Env {
  std::shared_ptr<FakeOs> Os = std::make_shared<FakeOs>();
  std::shared_ptr<config::Config> Config =
      std::make_shared<config::Config>(config::Config{.Data = {}, .OperatingSystemInterface = Os});
};

// A request with the given header fields added in order.
inline engine::Request Req(std::string method, std::string target,
                           std::initializer_list<std::pair<std::string, std::string>> headers = {},
                           std::string body = "") {
  auto request = engine::NewRequest(std::move(method), std::move(target), std::move(body));
  for (const auto& [name, value] : headers) request.headers.Add(name, value);
  return request;
}

// The value of the cookie name in a "Set-Cookie" field, or nullopt when the field sets another.
inline std::optional<std::string> CookieValue(const std::string& field, const std::string& name) {
  // rfind from position 0 matches only at the start, so a field whose cookie name merely contains
  // name is not taken. For "sid=abc; Path=/" with name "sid", end is 7 and the length 7 - 3 - 1 =
  // 3 gives "abc". Without a ';', npos keeps the rest of the field.
  if (field.rfind(name + "=", 0) != 0) return std::nullopt;
  const auto end = field.find(';');
  return field.substr(name.size() + 1, end == std::string::npos ? end : end - name.size() - 1);
}

}  // namespace middlewares::testing
