#pragma once

#include <functional>
#include <vector>

namespace engine {

class Context;

// A request handler or middleware. A middleware calls Context::Next to run the rest of the
// chain and may work after it returns; Abort stops the handlers that have not run yet.
using HandlerFunc = std::function<void(Context&)>;
using HandlersChain = std::vector<HandlerFunc>;

}  // namespace engine
