#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/act_on_acts.hpp"
#include "src/lib/maestro/step.hpp"

namespace mae_kit {

// What every action's Act does: a fresh output for the input and the request's context, the
// operation's steps run in order, and Success when none of them failed. The first step error
// comes back unchanged with whatever the steps before it wrote.
template <class Out, class In>
std::pair<std::shared_ptr<Out>, fault::ErrorPtr> Run(
    const ctx::Context& c, std::shared_ptr<In> in,
    const std::vector<maestro::Step<In, Out>>& steps) {
  auto out = std::make_shared<Out>();
  out->In = in;
  out->Ctx = &c;
  auto [done, err] = maestro::ActOnActs(c, in, std::move(out), steps);
  if (!err) done->Success = true;
  return {std::move(done), std::move(err)};
}

}  // namespace mae_kit
