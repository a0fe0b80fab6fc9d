// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_renew_orders/configure_form_step.hpp"

#include "src/srv/mae_kit/tool_steps.hpp"

namespace see_renew_orders {

maestro::StepAnswer ConfigureFormStep::Act(const ctx::Context& c, maes::SeeRenewOrdersMaeIn& in,
                                           maes::SeeRenewOrdersMaeOut& out) const {
  return mae_kit::ConfigureToolForm(c, in, out, *PerformRenewOrdersFormPresenter, *Maestro);
}

}  // namespace see_renew_orders
