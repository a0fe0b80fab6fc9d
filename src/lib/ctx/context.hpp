#pragma once

#include <any>
#include <string_view>

namespace ctx {

// What a call is made for. A request's context answers its request keys (request_keys.hpp);
// the background context answers nothing. Services that log or read the
// environment take one so that lines and reads can be tied to the request behind them.
class Context {
 public:
  virtual ~Context() = default;
  // The value stored under key, or nullptr when there is none.
  virtual const std::any* Value(std::string_view key) const {
    (void)key;
    return nullptr;
  }
};

// The context of work that belongs to no request.
inline const Context& Background() {
  static const Context background;
  return background;
}

}  // namespace ctx
