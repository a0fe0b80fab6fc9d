// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/home_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::HomeMaeOut>, fault::ErrorPtr> HomeMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::HomeMaeIn> in) const {
  return mae_kit::Run<maes::HomeMaeOut>(c, std::move(in), {maestro::Bind(FetchCounts)});
}

}  // namespace mae
