#pragma once

#include <string_view>

#include "src/lib/engine/context.hpp"
#include "src/lib/in_context/in_context.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace route {

// The shared base of the JSON API routes.
struct ApiRoute {
  void PopulateInContext(const engine::Context& c, in_context::InContext& inContext) const;
};

// Reads a JSON request body into the record, whatever the declared content type: keys match
// exactly or else without regard to case, unknown keys are ignored, absent ones keep their zero
// value. False when the body cannot be read (none, malformed, a value of the wrong JSON type, a
// time that is not RFC 3339); the record may then be partly filled and must not be used.
template <class T>
bool BindJsonBody(std::string_view body, T& record) {
  return jsoner::TryDecode(body, record) == nullptr;
}

}  // namespace route
