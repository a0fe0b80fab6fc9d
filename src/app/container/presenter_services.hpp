/*
 * Declares the eight presenters, one per kind for seven kinds plus the Presenters type, once in
 * the X-macro TAVORO_PRESENTER_SERVICES and builds the struct fields and ForEachService from it,
 * so both follow the same order. The trailing backslash on every entry means the blank line after
 * the list ends the macro. The extern template declarations are a separate hand-kept list that
 * tells includers the PartWiring and FieldWiring instantiations live in presenter_services.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind presenters of the container.
#include "src/srv/presenters/garden_presenter.hpp"
#include "src/srv/presenters/garden_task_presenter.hpp"
#include "src/srv/presenters/plant_presenter.hpp"
#include "src/srv/presenters/plant_task_presenter.hpp"
#include "src/srv/presenters/plantation_presenter.hpp"
#include "src/srv/presenters/presenters.hpp"
#include "src/srv/presenters/seed_program_presenter.hpp"
#include "src/srv/presenters/user_presenter.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_PRESENTER_SERVICES(X) \
  X(presenters, GardenPresenter) \
  X(presenters, GardenTaskPresenter) \
  X(presenters, PlantPresenter) \
  X(presenters, PlantTaskPresenter) \
  X(presenters, PlantationPresenter) \
  X(presenters, Presenters) \
  X(presenters, SeedProgramPresenter) \
  X(presenters, UserPresenter) \

// clang-format on

namespace container {

// One shared_ptr field per macro entry, each named like its type and null until assigned.
struct PresenterServices {
// Expands an entry into its field declaration, then is undefined so the short helper name stays
// local to this struct.
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_PRESENTER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// Stringizing Name makes the visit name identical to the field name; Presenters is visited sixth
// of the eight.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_PRESENTER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

extern template struct PartWiring<PresenterServices>;

// Hand-written list that must name the same eight types as TAVORO_PRESENTER_SERVICES.
extern template struct FieldWiring<std::shared_ptr<presenters::GardenPresenter>>;
extern template struct FieldWiring<std::shared_ptr<presenters::GardenTaskPresenter>>;
extern template struct FieldWiring<std::shared_ptr<presenters::PlantPresenter>>;
extern template struct FieldWiring<std::shared_ptr<presenters::PlantTaskPresenter>>;
extern template struct FieldWiring<std::shared_ptr<presenters::PlantationPresenter>>;
extern template struct FieldWiring<std::shared_ptr<presenters::Presenters>>;
extern template struct FieldWiring<std::shared_ptr<presenters::SeedProgramPresenter>>;
extern template struct FieldWiring<std::shared_ptr<presenters::UserPresenter>>;

}  // namespace container
