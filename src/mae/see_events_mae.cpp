// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/see_events_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::SeeEventsMaeOut>, fault::ErrorPtr> SeeEventsMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::SeeEventsMaeIn> in) const {
  return mae_kit::Run<maes::SeeEventsMaeOut>(
      c, std::move(in), {maestro::Bind(SeeStep), maestro::Bind(ConfigureFormStep)});
}

}  // namespace mae
