#pragma once

#include <string>

#include "src/lib/reflect/fields.hpp"

namespace message {

// Feedback for the user; across a redirect it travels as a flash that keeps Kind and Title.
struct Message {
  std::string Title;
  std::string Body;
  std::string Kind;  // "success" or "failure"

  TAVORO_FIELDS(Title, Body, Kind)
};

}  // namespace message
