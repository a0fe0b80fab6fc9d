/*
 * Declares the perform_analyse action, whose Act runs three bound steps in the order configure
 * form, validate form, perform; the alphabetical member order here does not set that sequence.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/perform_analyse_mae_in.hpp"
#include "src/dat/maes/perform_analyse_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/mae/perform_analyse/configure_form_step.hpp"
#include "src/mae/perform_analyse/perform_step.hpp"
#include "src/mae/perform_analyse/validate_form_step.hpp"

namespace mae {

// The perform_analyse action: hands its steps, in order, to the step runner.
struct PerformAnalyseMae {
  using In = maes::PerformAnalyseMaeIn;
  using Out = maes::PerformAnalyseMaeOut;

  // Its Act builds the form through mae_kit::ConfigureEmptyForm, dereferencing its own Maestro,
  // which therefore must be set.
  std::shared_ptr<perform_analyse::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<maestro::Maestro> Maestro;
  // Hands mae_kit::Perform its dereferenced Maestro and the fixed text "Analyse performed".
  std::shared_ptr<perform_analyse::PerformStep> PerformStep;
  std::shared_ptr<perform_analyse::ValidateFormStep> ValidateFormStep;

  std::pair<std::shared_ptr<maes::PerformAnalyseMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::PerformAnalyseMaeIn> in) const;

  TAVORO_FIELDS(ConfigureFormStep, Maestro, PerformStep, ValidateFormStep)
};

}  // namespace mae

TAVORO_SERVICE_NAME(mae, PerformAnalyseMae);
