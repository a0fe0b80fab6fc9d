/*
 * Appends pairs for chained KV calls and raises the cast failure.
 */
#include "src/lib/logger/log.hpp"

#include "src/lib/error/error.hpp"

namespace logger {

void Log::failCast(const std::string& key) {
  erro::P("Cannot cast into string key " + key);
}

LogPtr Log::add(std::string key, std::string value, std::vector<std::string> tags) {
  Kvts.push_back(logger::KVT{std::move(key), std::move(value), std::move(tags)});
  // Needs the Log to be held by a shared_ptr already.
  return shared_from_this();
}

}  // namespace logger
