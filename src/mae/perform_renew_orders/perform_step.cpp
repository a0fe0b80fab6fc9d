// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_renew_orders/perform_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace perform_renew_orders {

maestro::StepAnswer PerformStep::Act(const ctx::Context& c, maes::PerformRenewOrdersMaeIn& in,
                                     maes::PerformRenewOrdersMaeOut& out) const {
  return mae_kit::Perform(c, in, out, *Maestro, "Renew Orders performed");
}

}  // namespace perform_renew_orders
