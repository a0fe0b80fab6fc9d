// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/mae/perform_images_routine_mae.hpp"

#include "src/srv/mae_kit/run.hpp"

namespace mae {

std::pair<std::shared_ptr<maes::PerformImagesRoutineMaeOut>, fault::ErrorPtr>
PerformImagesRoutineMae::Act(const ctx::Context& c,
                             std::shared_ptr<maes::PerformImagesRoutineMaeIn> in) const {
  return mae_kit::Run<maes::PerformImagesRoutineMaeOut>(
      c, std::move(in),
      {maestro::Bind(ConfigureFormStep), maestro::Bind(ValidateFormStep),
       maestro::Bind(PerformStep)});
}

}  // namespace mae
