#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

// The per-kind html_views of the container.
#include "src/srv/html_views/display_weather_forecast_view.hpp"
#include "src/srv/html_views/edit_garden_task_view.hpp"
#include "src/srv/html_views/edit_garden_view.hpp"
#include "src/srv/html_views/edit_plant_task_view.hpp"
#include "src/srv/html_views/edit_plant_view.hpp"
#include "src/srv/html_views/edit_plantation_view.hpp"
#include "src/srv/html_views/edit_seed_program_view.hpp"
#include "src/srv/html_views/edit_user_view.hpp"
#include "src/srv/html_views/list_garden_tasks_view.hpp"
#include "src/srv/html_views/list_gardens_view.hpp"
#include "src/srv/html_views/list_plant_tasks_view.hpp"
#include "src/srv/html_views/list_plantations_view.hpp"
#include "src/srv/html_views/list_plants_view.hpp"
#include "src/srv/html_views/list_seed_programs_view.hpp"
#include "src/srv/html_views/list_users_view.hpp"
#include "src/srv/html_views/new_garden_task_view.hpp"
#include "src/srv/html_views/new_garden_view.hpp"
#include "src/srv/html_views/new_plant_task_view.hpp"
#include "src/srv/html_views/new_plant_view.hpp"
#include "src/srv/html_views/new_plantation_view.hpp"
#include "src/srv/html_views/new_seed_program_view.hpp"
#include "src/srv/html_views/new_user_view.hpp"
#include "src/srv/html_views/overview_storage_view.hpp"
#include "src/srv/html_views/see_events_view.hpp"
#include "src/srv/html_views/see_planner_view.hpp"
#include "src/srv/html_views/see_renew_orders_view.hpp"
#include "src/srv/html_views/show_garden_task_view.hpp"
#include "src/srv/html_views/show_garden_view.hpp"
#include "src/srv/html_views/show_plant_task_view.hpp"
#include "src/srv/html_views/show_plant_view.hpp"
#include "src/srv/html_views/show_plantation_view.hpp"
#include "src/srv/html_views/show_seed_program_view.hpp"
#include "src/srv/html_views/show_user_view.hpp"
#include "src/app/container/service_part.hpp"

// clang-format off
#define TAVORO_HTML_VIEW_SERVICES(X) \
  X(html_views, DisplayWeatherForecastView) \
  X(html_views, EditGardenTaskView) \
  X(html_views, EditGardenView) \
  X(html_views, EditPlantTaskView) \
  X(html_views, EditPlantView) \
  X(html_views, EditPlantationView) \
  X(html_views, EditSeedProgramView) \
  X(html_views, EditUserView) \
  X(html_views, ListGardenTasksView) \
  X(html_views, ListGardensView) \
  X(html_views, ListPlantTasksView) \
  X(html_views, ListPlantationsView) \
  X(html_views, ListPlantsView) \
  X(html_views, ListSeedProgramsView) \
  X(html_views, ListUsersView) \
  X(html_views, NewGardenTaskView) \
  X(html_views, NewGardenView) \
  X(html_views, NewPlantTaskView) \
  X(html_views, NewPlantView) \
  X(html_views, NewPlantationView) \
  X(html_views, NewSeedProgramView) \
  X(html_views, NewUserView) \
  X(html_views, OverviewStorageView) \
  X(html_views, SeeEventsView) \
  X(html_views, SeePlannerView) \
  X(html_views, SeeRenewOrdersView) \
  X(html_views, ShowGardenTaskView) \
  X(html_views, ShowGardenView) \
  X(html_views, ShowPlantTaskView) \
  X(html_views, ShowPlantView) \
  X(html_views, ShowPlantationView) \
  X(html_views, ShowSeedProgramView) \
  X(html_views, ShowUserView) \

// clang-format on

namespace container {

struct HtmlViewServices {
#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;
  TAVORO_HTML_VIEW_SERVICES(TAVORO_SERVICE_FIELD_)
#undef TAVORO_SERVICE_FIELD_

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);
    TAVORO_HTML_VIEW_SERVICES(TAVORO_VISIT_)
#undef TAVORO_VISIT_
  }
};

// The html_views of one kind, wired in html_view_services_event.cpp.
struct HtmlViewServicesEvent {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("SeeEventsView"), self.SeeEventsView);
  }
};

// The html_views of one kind, wired in html_view_services_garden.cpp.
struct HtmlViewServicesGarden {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditGardenView"), self.EditGardenView);
    visit(std::string_view("ListGardensView"), self.ListGardensView);
    visit(std::string_view("NewGardenView"), self.NewGardenView);
    visit(std::string_view("ShowGardenView"), self.ShowGardenView);
  }
};

// The html_views of one kind, wired in html_view_services_garden_task.cpp.
struct HtmlViewServicesGardenTask {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditGardenTaskView"), self.EditGardenTaskView);
    visit(std::string_view("ListGardenTasksView"), self.ListGardenTasksView);
    visit(std::string_view("NewGardenTaskView"), self.NewGardenTaskView);
    visit(std::string_view("ShowGardenTaskView"), self.ShowGardenTaskView);
  }
};

// The html_views of one kind, wired in html_view_services_plant.cpp.
struct HtmlViewServicesPlant {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditPlantView"), self.EditPlantView);
    visit(std::string_view("ListPlantsView"), self.ListPlantsView);
    visit(std::string_view("NewPlantView"), self.NewPlantView);
    visit(std::string_view("ShowPlantView"), self.ShowPlantView);
  }
};

// The html_views of one kind, wired in html_view_services_plant_task.cpp.
struct HtmlViewServicesPlantTask {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditPlantTaskView"), self.EditPlantTaskView);
    visit(std::string_view("ListPlantTasksView"), self.ListPlantTasksView);
    visit(std::string_view("NewPlantTaskView"), self.NewPlantTaskView);
    visit(std::string_view("ShowPlantTaskView"), self.ShowPlantTaskView);
  }
};

// The html_views of one kind, wired in html_view_services_plantation.cpp.
struct HtmlViewServicesPlantation {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditPlantationView"), self.EditPlantationView);
    visit(std::string_view("ListPlantationsView"), self.ListPlantationsView);
    visit(std::string_view("NewPlantationView"), self.NewPlantationView);
    visit(std::string_view("ShowPlantationView"), self.ShowPlantationView);
  }
};

// The html_views of one kind, wired in html_view_services_seed_program.cpp.
struct HtmlViewServicesSeedProgram {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditSeedProgramView"), self.EditSeedProgramView);
    visit(std::string_view("ListSeedProgramsView"), self.ListSeedProgramsView);
    visit(std::string_view("NewSeedProgramView"), self.NewSeedProgramView);
    visit(std::string_view("ShowSeedProgramView"), self.ShowSeedProgramView);
  }
};

// The html_views of one kind, wired in html_view_services_tools.cpp.
struct HtmlViewServicesTools {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("DisplayWeatherForecastView"), self.DisplayWeatherForecastView);
    visit(std::string_view("OverviewStorageView"), self.OverviewStorageView);
    visit(std::string_view("SeePlannerView"), self.SeePlannerView);
    visit(std::string_view("SeeRenewOrdersView"), self.SeeRenewOrdersView);
  }
};

// The html_views of one kind, wired in html_view_services_user.cpp.
struct HtmlViewServicesUser {
  using Part = HtmlViewServices;

  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditUserView"), self.EditUserView);
    visit(std::string_view("ListUsersView"), self.ListUsersView);
    visit(std::string_view("NewUserView"), self.NewUserView);
    visit(std::string_view("ShowUserView"), self.ShowUserView);
  }
};

extern template struct PartWiring<HtmlViewServicesEvent>;
extern template struct PartWiring<HtmlViewServicesGarden>;
extern template struct PartWiring<HtmlViewServicesGardenTask>;
extern template struct PartWiring<HtmlViewServicesPlant>;
extern template struct PartWiring<HtmlViewServicesPlantTask>;
extern template struct PartWiring<HtmlViewServicesPlantation>;
extern template struct PartWiring<HtmlViewServicesSeedProgram>;
extern template struct PartWiring<HtmlViewServicesTools>;
extern template struct PartWiring<HtmlViewServicesUser>;

extern template struct FieldWiring<std::shared_ptr<html_views::DisplayWeatherForecastView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::EditGardenTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::EditGardenView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::EditPlantTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::EditPlantView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::EditPlantationView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::EditSeedProgramView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::EditUserView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListGardenTasksView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListGardensView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListPlantTasksView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListPlantationsView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListPlantsView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListSeedProgramsView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListUsersView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewGardenTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewGardenView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewPlantTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewPlantView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewPlantationView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewSeedProgramView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewUserView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::OverviewStorageView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::SeeEventsView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::SeePlannerView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::SeeRenewOrdersView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowGardenTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowGardenView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowPlantTaskView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowPlantView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowPlantationView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowSeedProgramView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowUserView>>;

}  // namespace container
