#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/lib/in_context/request_presence.hpp"
#include "src/lib/in_context/unreadable_value.hpp"

namespace in_context {

// The request part of every action input.
struct InContext {
  // The request URI as received: forms post back to it to return to the same page.
  std::string Location;
  // One entry per posted text field read, in reading order.
  std::vector<std::shared_ptr<in_context::RequestPresence>> RequestPresence;
  // One entry per posted value that its reader could not read, in reading order.
  std::vector<UnreadableValue> UnreadableValues;
};

}  // namespace in_context
