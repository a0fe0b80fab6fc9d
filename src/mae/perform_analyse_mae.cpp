// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_analyse_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::PerformAnalyseMaeOut>, fault::ErrorPtr> PerformAnalyseMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::PerformAnalyseMaeIn> in) const {
  return mae_kit::Run<maes::PerformAnalyseMaeOut>(
      c, std::move(in),
      {maestro::Bind(ConfigureFormStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(PerformStep)});
}

}  // namespace mae
