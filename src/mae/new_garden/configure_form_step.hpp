/*
 * Declares the new_garden step that configures the form; its Act passes the context, input, output
 * and the dereferenced garden form presenter and Maestro to the shared form helper.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>

#include "src/dat/maes/new_garden_mae_in.hpp"
#include "src/dat/maes/new_garden_mae_out.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/maestro/step.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/form_presenters/create_garden_form_presenter.hpp"

namespace new_garden {

struct ConfigureFormStep {
  std::shared_ptr<form_presenters::CreateGardenFormPresenter> CreateGardenFormPresenter;
  std::shared_ptr<maestro::Maestro> Maestro;

  maestro::StepAnswer Act(const ctx::Context& c, maes::NewGardenMaeIn& in,
                          maes::NewGardenMaeOut& out) const;

  TAVORO_FIELDS(CreateGardenFormPresenter, Maestro)
};

}  // namespace new_garden
