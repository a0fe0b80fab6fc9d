#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/lib/error/kvt.hpp"
#include "src/lib/error/to_text.hpp"

namespace logger {

using KVT = erro::KVT;

class Log;
using LogPtr = std::shared_ptr<Log>;

// One log line. Owned by whoever prepared it until emitted, then shared with the profile of its
// request. Pairs keep the order in which they were added.
class Log : public std::enable_shared_from_this<Log> {
 public:
  std::string Text;
  std::string Ctx;
  std::string Level;
  std::string Timestamp;
  std::vector<logger::KVT> Kvts;
  bool Traced = false;

  // A value is a text, a signed integer or a boolean; anything else raises
  // "Cannot cast into string key <key>".
  template <typename V>
  LogPtr KV(const std::string& key, const V& value) {
    return add(key, castToString(value, key), {});
  }
  template <typename V>
  LogPtr KVT(const std::string& key, const V& value, std::vector<std::string> tags) {
    return add(key, castToString(value, key), std::move(tags));
  }

  template <typename V>
  static std::string castToString(const V& value, const std::string& key) {
    auto text = erro::ToText(value);
    if (!text) failCast(key);
    return std::move(*text);
  }
  [[noreturn]] static void failCast(const std::string& key);

 private:
  LogPtr add(std::string key, std::string value, std::vector<std::string> tags);
};

}  // namespace logger
