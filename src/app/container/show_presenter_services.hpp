/*
 * Collects the container's seven show presenters into one record whose fields and visitor both
 * expand the same X-macro, so the two cannot list different services. PartWiring walks the record
 * through ForEachService: Construct allocates missing presenters, Inject wires each one from a
 * Lookup, and Clear breaks their references to each other. The extern declarations below point
 * every includer to the definitions in show_presenter_services.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind show_presenters of the container.
#include "src/srv/show_presenters/garden_show_presenter.hpp"
#include "src/srv/show_presenters/garden_task_show_presenter.hpp"
#include "src/srv/show_presenters/plant_show_presenter.hpp"
#include "src/srv/show_presenters/plant_task_show_presenter.hpp"
#include "src/srv/show_presenters/plantation_show_presenter.hpp"
#include "src/srv/show_presenters/seed_program_show_presenter.hpp"
#include "src/srv/show_presenters/user_show_presenter.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_SHOW_PRESENTER_SERVICES(X) \
  X(show_presenters, GardenShowPresenter) \
  X(show_presenters, GardenTaskShowPresenter) \
  X(show_presenters, PlantShowPresenter) \
  X(show_presenters, PlantTaskShowPresenter) \
  X(show_presenters, PlantationShowPresenter) \
  X(show_presenters, SeedProgramShowPresenter) \
  X(show_presenters, UserShowPresenter) \

// clang-format on

namespace container {

// Clear calls ClearServiceFields on each non-null presenter but leaves the record's own pointers
// set, so the presenters stay alive as long as the record does.
struct ShowPresenterServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_SHOW_PRESENTER_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
// Visits in list order, GardenShowPresenter first and UserShowPresenter last.
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_SHOW_PRESENTER_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// Extern, so PartWiring for this list is never instantiated outside its own .cpp.
extern template struct PartWiring<ShowPresenterServices>;

extern template struct FieldWiring<std::shared_ptr<show_presenters::GardenShowPresenter>>;
extern template struct FieldWiring<std::shared_ptr<show_presenters::GardenTaskShowPresenter>>;
extern template struct FieldWiring<std::shared_ptr<show_presenters::PlantShowPresenter>>;
extern template struct FieldWiring<std::shared_ptr<show_presenters::PlantTaskShowPresenter>>;
extern template struct FieldWiring<std::shared_ptr<show_presenters::PlantationShowPresenter>>;
extern template struct FieldWiring<std::shared_ptr<show_presenters::SeedProgramShowPresenter>>;
extern template struct FieldWiring<std::shared_ptr<show_presenters::UserShowPresenter>>;

}  // namespace container
