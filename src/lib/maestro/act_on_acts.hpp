#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/maestro/step.hpp"

namespace maestro {

// Runs an action's steps in order over its records and gives back the output record it was
// handed. The first error ends the run and comes back unchanged; a step that says not to go on
// ends it without error (the action then counts as done).
template <class In, class Out>
std::pair<std::shared_ptr<Out>, fault::ErrorPtr> ActOnActs(
    const ctx::Context& c, const std::shared_ptr<In>& in, std::shared_ptr<Out> out,
    const std::type_identity_t<std::vector<Step<In, Out>>>& steps) {
  if (!in || !out) erro::P("ActOnActs needs an input and an output record");
  for (const auto& step : steps) {
    auto [goOn, err] = step(c, *in, *out);
    if (err) return {std::move(out), std::move(err)};
    if (!goOn) break;
  }
  return {std::move(out), nullptr};
}

}  // namespace maestro
