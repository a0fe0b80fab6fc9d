// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/overview_storage_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::OverviewStorageMaeOut>, fault::ErrorPtr> OverviewStorageMae::Act(
    const ctx::Context& c, std::shared_ptr<maes::OverviewStorageMaeIn> in) const {
  return mae_kit::Run<maes::OverviewStorageMaeOut>(c, std::move(in), {maestro::Bind(OverviewStep)});
}

}  // namespace mae
