#pragma once

#include <any>
#include <mutex>
#include <string>

#include "base/fault/error_value.hpp"
#include "base/tempo/instant.hpp"
#include "src/lib/message/message.hpp"

namespace op {

// A long-running operation as the operation display and follow pages read it. It is shared
// between the task that runs it and the requests that look at it: hold mu for every read or
// write of the fields.
struct Op {
  std::string Id;
  bool Completed = false;
  bool Success = false;
  fault::ErrorPtr Error;
  std::any Result;
  tempo::Instant StartedAt;
  tempo::Instant EndedAt;
  std::string Redirect;  // where to go once it is done
  std::string Title;
  bool Messaged = false;  // Message has already been handed to the session as a flash
  message::Message Message;

  mutable std::mutex mu;
};

}  // namespace op
