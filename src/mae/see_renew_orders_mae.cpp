// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_renew_orders_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::SeeRenewOrdersMaeOut>, fault::ErrorPtr> SeeRenewOrdersMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::SeeRenewOrdersMaeIn> in) const {
  return mae_kit::Run<maes::SeeRenewOrdersMaeOut>(
      c, std::move(in), {maestro::Bind(SeeStep), maestro::Bind(ConfigureFormStep)});
}

}  // namespace mae
