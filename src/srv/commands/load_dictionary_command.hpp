#pragma once

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"

namespace commands {

// "load-dictionary": kept for the command line; it has nothing to load.
struct LoadDictionaryCommand {
  fault::ErrorPtr Act(const ctx::Context&) const { return nullptr; }
};

}  // namespace commands
