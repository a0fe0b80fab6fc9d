#pragma once

#include <string>

#include "base/tempo/instant.hpp"

namespace mdl {

// One entry of the event log: who did what to which resource, and when. Written once per create
// and update.
struct Event {
  std::string What;
  std::string Who;
  tempo::Instant When;
  std::string ResourceId;
  std::string ResourceType;
};

}  // namespace mdl
