/*
 * Converts a request's profile into JSON for the development tool, with field names matching the
 * Log and KVT members.
 */
#include "src/lib/logger/profile.hpp"

#include <nlohmann/json.hpp>

#include "src/lib/ctx/request_keys.hpp"

namespace logger {
namespace {

// Empty lists become null rather than [], both for tags here and for lines and pairs in mapOrNull.
nlohmann::json listOrNull(const std::vector<std::string>& items) {
  return items.empty() ? nlohmann::json(nullptr) : nlohmann::json(items);
}

template <typename T, typename F>
nlohmann::json mapOrNull(const std::vector<T>& items, F convert) {
  if (items.empty()) return nullptr;
  nlohmann::json out = nlohmann::json::array();
  for (const T& item : items) out.push_back(convert(item));
  return out;
}

nlohmann::json kvtJson(const KVT& kvt) {
  return {{"Key", kvt.Key}, {"Value", kvt.Value}, {"Tags", listOrNull(kvt.Tags)}};
}

nlohmann::json logJson(const LogPtr& log) {
  return {{"Text", log->Text},
          {"Ctx", log->Ctx},
          {"Level", log->Level},
          {"Timestamp", log->Timestamp},
          {"Kvts", mapOrNull(log->Kvts, kvtJson)},
          {"Traced", log->Traced}};
}

}  // namespace

nlohmann::json ProfileJson(const std::string& uid, const std::vector<LogPtr>& logs) {
  // The id goes under whatever ctx::kUidKey holds, so the tool reads it under the request key.
  return {{std::string(ctx::kUidKey), uid}, {"logs", mapOrNull(logs, logJson)}};
}

}  // namespace logger
