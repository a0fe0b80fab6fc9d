#include "src/lib/dev_tool/record.hpp"

#include <nlohmann/json.hpp>

#include "src/lib/jsoner/encode.hpp"
#include "src/lib/logger/profile.hpp"

namespace dev_tool {

namespace {

// The record as it travels: keys of their own and the log lines in the logger's own JSON form.
struct Wire {
  std::string Uid;
  tempo::Instant Timestamp;
  std::string ParentUid;
  nlohmann::json Logs;
  dev_tool::RouteInfo RouteInfo;
  std::shared_ptr<form::FormBag> FormBag;

  static constexpr auto fields() {
    return std::tuple{jsoner::F("uid", &Wire::Uid),
                      jsoner::F("timestamp", &Wire::Timestamp),
                      jsoner::F("parent_uid", &Wire::ParentUid),
                      jsoner::F("logs", &Wire::Logs),
                      jsoner::F("route_info", &Wire::RouteInfo),
                      jsoner::F("form_bag", &Wire::FormBag)};
  }
};

}  // namespace

std::string RecordJson(const Record& record) {
  Wire wire{record.Uid, record.Timestamp, record.ParentUid,
            logger::ProfileJson(record.Uid, record.Logs)["logs"], record.RouteInfo, record.FormBag};
  return jsoner::Encode(wire);
}

}  // namespace dev_tool
