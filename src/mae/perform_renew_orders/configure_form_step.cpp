// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_renew_orders/configure_form_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace perform_renew_orders {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::PerformRenewOrdersMaeIn& in,
                                           maes::PerformRenewOrdersMaeOut& out) const {
  return mae_kit::ConfigureToolForm(c, in, out, *PerformRenewOrdersFormPresenter, *Maestro);
}

}  // namespace perform_renew_orders
