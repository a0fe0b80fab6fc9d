/*
 * Declares the container's part for the per-kind form presenters: one Create and one Update
 * presenter for each of seven kinds, each a shared pointer field generated from one list.
 * Presenters not tied to a kind, such as InstructPlannerFormPresenter, are fields of the domain
 * list instead. The list expands into the fields and into the visit calls, so names and order
 * match. The extern template lines keep includers from instantiating the wiring that
 * form_presenter_services.cpp defines.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind form_presenters of the container.
#include "src/srv/form_presenters/create_garden_form_presenter.hpp"
#include "src/srv/form_presenters/create_garden_task_form_presenter.hpp"
#include "src/srv/form_presenters/create_plant_form_presenter.hpp"
#include "src/srv/form_presenters/create_plant_task_form_presenter.hpp"
#include "src/srv/form_presenters/create_plantation_form_presenter.hpp"
#include "src/srv/form_presenters/create_seed_program_form_presenter.hpp"
#include "src/srv/form_presenters/create_user_form_presenter.hpp"
#include "src/srv/form_presenters/update_garden_form_presenter.hpp"
#include "src/srv/form_presenters/update_garden_task_form_presenter.hpp"
#include "src/srv/form_presenters/update_plant_form_presenter.hpp"
#include "src/srv/form_presenters/update_plant_task_form_presenter.hpp"
#include "src/srv/form_presenters/update_plantation_form_presenter.hpp"
#include "src/srv/form_presenters/update_seed_program_form_presenter.hpp"
#include "src/srv/form_presenters/update_user_form_presenter.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_FORM_PRESENTER_SERVICES(X) \
  X(form_presenters, CreateGardenFormPresenter) \
  X(form_presenters, CreateGardenTaskFormPresenter) \
  X(form_presenters, CreatePlantFormPresenter) \
  X(form_presenters, CreatePlantTaskFormPresenter) \
  X(form_presenters, CreatePlantationFormPresenter) \
  X(form_presenters, CreateSeedProgramFormPresenter) \
  X(form_presenters, CreateUserFormPresenter) \
  X(form_presenters, UpdateGardenFormPresenter) \
  X(form_presenters, UpdateGardenTaskFormPresenter) \
  X(form_presenters, UpdatePlantFormPresenter) \
  X(form_presenters, UpdatePlantTaskFormPresenter) \
  X(form_presenters, UpdatePlantationFormPresenter) \
  X(form_presenters, UpdateSeedProgramFormPresenter) \
  X(form_presenters, UpdateUserFormPresenter) \

// clang-format on

namespace container {

// Fourteen fields, each empty until the wiring constructs the part. Members are destroyed in
// reverse list order, so UpdateUserFormPresenter's pointer goes first.
struct FormPresenterServices {
// X(form_presenters, UpdatePlantFormPresenter) yields a field named UpdatePlantFormPresenter of
// type std::shared_ptr<form_presenters::UpdatePlantFormPresenter>.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_FORM_PRESENTER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// Stringized names equal field names, so the call carrying "CreateUserFormPresenter" hands over
// self.CreateUserFormPresenter.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    // Calls run from CreateGardenFormPresenter to UpdateUserFormPresenter, and Self may be a const
    // part.
    TAVORO_FORM_PRESENTER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Declared here and defined once in form_presenter_services.cpp.
extern template struct PartWiring<FormPresenterServices>;

// Fourteen declarations in list order, matched line for line by the definitions in
// form_presenter_services.cpp.
extern template struct FieldWiring<std::shared_ptr<form_presenters::CreateGardenFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::CreateGardenTaskFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::CreatePlantFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::CreatePlantTaskFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::CreatePlantationFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::CreateSeedProgramFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::CreateUserFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::UpdateGardenFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::UpdateGardenTaskFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::UpdatePlantFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::UpdatePlantTaskFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::UpdatePlantationFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::UpdateSeedProgramFormPresenter>>;
extern template struct FieldWiring<std::shared_ptr<form_presenters::UpdateUserFormPresenter>>;

}  // namespace container
