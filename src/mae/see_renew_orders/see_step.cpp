// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_renew_orders/see_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace see_renew_orders {

maestro::StepAnswer SeeStep::Act(const ctx::Context& c, maes::SeeRenewOrdersMaeIn& in,
                                 maes::SeeRenewOrdersMaeOut& out) const {
  return mae_kit::Nothing(c, in, out);
}

}  // namespace see_renew_orders
