#pragma once

#include <string>
#include <string_view>

#include "src/lib/ctx/context.hpp"

namespace contexter {

// Reads the request keys that the middlewares store: the request id and the logged-in
// identity, as texts, empty when absent. A key holding anything but a text raises.
struct Contexter {
  std::string MayGetUid(const ctx::Context& c) const;
  std::string MayGetIdentityUid(const ctx::Context& c) const;

  static std::string MayGetText(const ctx::Context& c, std::string_view key);
};

}  // namespace contexter
