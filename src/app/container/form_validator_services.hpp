/*
 * Gathers the twenty form validator services into one struct. The TAVORO_FORM_VALIDATOR_SERVICES
 * list alone decides each field's name, its type and the order in which ForEachService visits it.
 * Each list entry (namespace, name) becomes a std::shared_ptr field named after its type, and
 * ForEachService passes each field, with that name as a string, to a visitor the caller supplies.
 * The extern template declarations at the end stop PartWiring and FieldWiring from being
 * instantiated in every file that includes this header. form_validator_services.cpp holds the
 * single definitions, so both files must name the same types.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind form_validators of the container.
#include "src/srv/form_validators/create_garden_form_validator.hpp"
#include "src/srv/form_validators/create_garden_task_form_validator.hpp"
#include "src/srv/form_validators/create_plant_form_validator.hpp"
#include "src/srv/form_validators/create_plant_task_form_validator.hpp"
#include "src/srv/form_validators/create_plantation_form_validator.hpp"
#include "src/srv/form_validators/create_seed_program_form_validator.hpp"
#include "src/srv/form_validators/create_user_form_validator.hpp"
#include "src/srv/form_validators/instruct_planner_form_validator.hpp"
#include "src/srv/form_validators/perform_analyse_form_validator.hpp"
#include "src/srv/form_validators/perform_events_form_validator.hpp"
#include "src/srv/form_validators/perform_images_routine_form_validator.hpp"
#include "src/srv/form_validators/perform_planner_form_validator.hpp"
#include "src/srv/form_validators/perform_renew_orders_form_validator.hpp"
#include "src/srv/form_validators/update_garden_form_validator.hpp"
#include "src/srv/form_validators/update_garden_task_form_validator.hpp"
#include "src/srv/form_validators/update_plant_form_validator.hpp"
#include "src/srv/form_validators/update_plant_task_form_validator.hpp"
#include "src/srv/form_validators/update_plantation_form_validator.hpp"
#include "src/srv/form_validators/update_seed_program_form_validator.hpp"
#include "src/srv/form_validators/update_user_form_validator.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_FORM_VALIDATOR_SERVICES(X) \
  X(form_validators, CreateGardenFormValidator) \
  X(form_validators, CreateGardenTaskFormValidator) \
  X(form_validators, CreatePlantFormValidator) \
  X(form_validators, CreatePlantTaskFormValidator) \
  X(form_validators, CreatePlantationFormValidator) \
  X(form_validators, CreateSeedProgramFormValidator) \
  X(form_validators, CreateUserFormValidator) \
  X(form_validators, InstructPlannerFormValidator) \
  X(form_validators, PerformAnalyseFormValidator) \
  X(form_validators, PerformEventsFormValidator) \
  X(form_validators, PerformImagesRoutineFormValidator) \
  X(form_validators, PerformPlannerFormValidator) \
  X(form_validators, PerformRenewOrdersFormValidator) \
  X(form_validators, UpdateGardenFormValidator) \
  X(form_validators, UpdateGardenTaskFormValidator) \
  X(form_validators, UpdatePlantFormValidator) \
  X(form_validators, UpdatePlantTaskFormValidator) \
  X(form_validators, UpdatePlantationFormValidator) \
  X(form_validators, UpdateSeedProgramFormValidator) \
  X(form_validators, UpdateUserFormValidator) \

// clang-format on

namespace container {

// Every field is a default-constructed std::shared_ptr, so it stays null until something assigns
// it; the struct itself creates no validator.
struct FormValidatorServices {
// For X(form_validators, CreateUserFormValidator) this yields
// std::shared_ptr<form_validators::CreateUserFormValidator> CreateUserFormValidator. The member
// takes the type's own name, so the type is always written with its namespace to keep it apart
// from the member.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_FORM_VALIDATOR_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// #Name stringizes the type name, so the name argument equals the field name, e.g.
// visit("UpdateUserFormValidator", self.UpdateUserFormValidator).
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    // Self is deduced from the argument, so a const part hands the visitor const shared_ptr
    // references, while a non-const part lets the visitor assign the fields.
    TAVORO_FORM_VALIDATOR_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Declares that PartWiring<FormValidatorServices> is instantiated in form_validator_services.cpp,
// so including files use that one copy instead of compiling their own.
extern template struct PartWiring<FormValidatorServices>;

// One extern FieldWiring declaration per field type. An entry added to the macro list without a
// line here would have its FieldWiring instantiated implicitly in each including file.
extern template struct FieldWiring<std::shared_ptr<form_validators::CreateGardenFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::CreateGardenTaskFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::CreatePlantFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::CreatePlantTaskFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::CreatePlantationFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::CreateSeedProgramFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::CreateUserFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::InstructPlannerFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::PerformAnalyseFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::PerformEventsFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::PerformImagesRoutineFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::PerformPlannerFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::PerformRenewOrdersFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::UpdateGardenFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::UpdateGardenTaskFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::UpdatePlantFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::UpdatePlantTaskFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::UpdatePlantationFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::UpdateSeedProgramFormValidator>>;
extern template struct FieldWiring<std::shared_ptr<form_validators::UpdateUserFormValidator>>;

}  // namespace container
