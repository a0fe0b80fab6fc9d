#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/tempo/instant.hpp"
#include "src/lib/dev_tool/route_info.hpp"
#include "src/lib/form/form_bag.hpp"
#include "src/lib/logger/log.hpp"

namespace dev_tool {

// The development record of one request. Its fields are written only by the task that serves
// the request whose uid it carries (the shared record of the empty uid under the service's lock).
struct Record {
  std::string Uid;
  tempo::Instant Timestamp;
  std::string ParentUid;
  std::vector<logger::LogPtr> Logs;
  dev_tool::RouteInfo RouteInfo;
  // The form bag of the last invalid-form error of the request.
  std::shared_ptr<form::FormBag> FormBag;
};

using RecordPtr = std::shared_ptr<Record>;

// The compact JSON form posted to the development tool.
std::string RecordJson(const Record& record);

}  // namespace dev_tool
