#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"

namespace maestro {

// What a step answers: whether the action goes on, and the error that ends it (none = empty).
using StepAnswer = std::pair<bool, fault::ErrorPtr>;

// One step of an action over its input and output records.
template <class In, class Out>
using Step = std::function<StepAnswer(const ctx::Context&, In&, Out&)>;

// The step that calls Act of a step object the action holds.
template <class S, class In, class Out>
Step<In, Out> Bind(std::shared_ptr<S> step,
                   StepAnswer (S::*act)(const ctx::Context&, In&, Out&) const) {
  return [step = std::move(step), act](const ctx::Context& c, In& in, Out& out) {
    return ((*step).*act)(c, in, out);
  };
}

template <class S>
auto Bind(std::shared_ptr<S> step) {
  return Bind(std::move(step), &S::Act);
}

}  // namespace maestro
