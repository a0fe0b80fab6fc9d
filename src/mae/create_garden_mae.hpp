/*
 * Declares the create_garden action as a service. It is assembled from four step members
 * (authorize, configure form, validate form, save entity) together with the garden form molder,
 * form validator, garden handler, step runner and database. Act takes the input under shared
 * ownership and returns the output paired with an error.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/dat/maes/create_garden_mae_in.hpp"
#include "src/dat/maes/create_garden_mae_out.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/maestro/maestro.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/reflect/service_name.hpp"
#include "src/lib/sql_db/sql_db.hpp"
#include "src/mae/create_garden/authorize_step.hpp"
#include "src/mae/create_garden/configure_form_step.hpp"
#include "src/mae/create_garden/save_entity_step.hpp"
#include "src/mae/create_garden/validate_form_step.hpp"
#include "src/srv/form_validators/create_garden_form_validator.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/molders/create_garden_form_molder.hpp"

namespace mae {

// The create_garden action: hands its steps, in order, to the step runner.
struct CreateGardenMae {
  using In = maes::CreateGardenMaeIn;
  using Out = maes::CreateGardenMaeOut;

  // The four members typed from namespace create_garden are the action's steps. The other members
  // are the services the action holds beside them.
  std::shared_ptr<create_garden::AuthorizeStep> AuthorizeStep;
  std::shared_ptr<create_garden::ConfigureFormStep> ConfigureFormStep;
  std::shared_ptr<molders::CreateGardenFormMolder> CreateGardenFormMolder;
  std::shared_ptr<form_validators::CreateGardenFormValidator> CreateGardenFormValidator;
  std::shared_ptr<handlers::GardenHandler> GardenHandler;
  std::shared_ptr<maestro::Maestro> Maestro;
  std::shared_ptr<create_garden::SaveEntityStep> SaveEntityStep;
  std::shared_ptr<sql_db::SqlDb> SqlDb;
  std::shared_ptr<create_garden::ValidateFormStep> ValidateFormStep;

  // The output and the error come back together as one pair.
  std::pair<std::shared_ptr<maes::CreateGardenMaeOut>, fault::ErrorPtr> Act(
      const ctx::Context& c, std::shared_ptr<maes::CreateGardenMaeIn> in) const;

  // All nine members are listed, in declaration order, which is alphabetical.
  TAVORO_FIELDS(AuthorizeStep, ConfigureFormStep, CreateGardenFormMolder, CreateGardenFormValidator,
                GardenHandler, Maestro, SaveEntityStep, SqlDb, ValidateFormStep)
};

}  // namespace mae

// Placed outside namespace mae, so the namespace and the type name are given to the macro
// separately.
TAVORO_SERVICE_NAME(mae, CreateGardenMae);
