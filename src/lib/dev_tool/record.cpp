#include "src/lib/dev_tool/record.hpp"

#include <nlohmann/json.hpp>

#include "src/lib/ctx/request_keys.hpp"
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

  template <typename Self>
  static constexpr auto TavoroFields() {
    using reflect::Field;
    // The request's id travels under its request key.
    return std::tuple{Field{ctx::kUidKey, &Self::Uid},
                      Field{"timestamp", &Self::Timestamp},
                      Field{"parent_uid", &Self::ParentUid},
                      Field{"logs", &Self::Logs},
                      Field{"route_info", &Self::RouteInfo},
                      Field{"form_bag", &Self::FormBag}};
  }
};

}  // namespace

std::string RecordJson(const Record& record) {
  Wire wire{record.Uid, record.Timestamp, record.ParentUid,
            logger::ProfileJson(record.Uid, record.Logs)["logs"], record.RouteInfo, record.FormBag};
  return jsoner::Encode(wire);
}

}  // namespace dev_tool
