#pragma once

#include <string>

#include "base/tempo/instant.hpp"

namespace maestro {

// What the framework knows of an event: who acted and when. The event record itself belongs to
// the models; the recording step fills in what happened to which resource.
struct EventStamp {
  std::string Who;
  tempo::Instant When;
};

}  // namespace maestro
