/*
 * Puts nine mae services that belong to no single kind into one struct of shared_ptr fields,
 * rather than the create, delete, edit, list, new, show and update set that the other mae lists
 * hold. ForEachService gives each field and its member name to a visitor in declaration order,
 * which lets generic wiring treat this list like the per-kind ones. The extern template lines
 * point every includer at the instantiations of PartWiring and FieldWiring in
 * mae_services_tools.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/display_weather_forecast_mae.hpp"
#include "src/mae/home_mae.hpp"
#include "src/mae/instruct_planner_mae.hpp"
#include "src/mae/overview_storage_mae.hpp"
#include "src/mae/perform_analyse_mae.hpp"
#include "src/mae/perform_images_routine_mae.hpp"
#include "src/mae/perform_renew_orders_mae.hpp"
#include "src/mae/see_planner_mae.hpp"
#include "src/mae/see_renew_orders_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_tools.cpp.
struct MaeServicesTools {
  // Fields start null and are shared on copy; the struct sets none of them itself.
  std::shared_ptr<mae::DisplayWeatherForecastMae> DisplayWeatherForecastMae;
  std::shared_ptr<mae::HomeMae> HomeMae;
  std::shared_ptr<mae::InstructPlannerMae> InstructPlannerMae;
  std::shared_ptr<mae::OverviewStorageMae> OverviewStorageMae;
  std::shared_ptr<mae::PerformAnalyseMae> PerformAnalyseMae;
  std::shared_ptr<mae::PerformImagesRoutineMae> PerformImagesRoutineMae;
  std::shared_ptr<mae::PerformRenewOrdersMae> PerformRenewOrdersMae;
  std::shared_ptr<mae::SeePlannerMae> SeePlannerMae;
  std::shared_ptr<mae::SeeRenewOrdersMae> SeeRenewOrdersMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // Nine visitor calls in declaration order: for example "HomeMae" is the second call and
    // "SeeRenewOrdersMae" the ninth; self is deduced, so constness of the struct passes through to
    // the field references.
    visit(std::string_view("DisplayWeatherForecastMae"), self.DisplayWeatherForecastMae);
    visit(std::string_view("HomeMae"), self.HomeMae);
    visit(std::string_view("InstructPlannerMae"), self.InstructPlannerMae);
    visit(std::string_view("OverviewStorageMae"), self.OverviewStorageMae);
    visit(std::string_view("PerformAnalyseMae"), self.PerformAnalyseMae);
    visit(std::string_view("PerformImagesRoutineMae"), self.PerformImagesRoutineMae);
    visit(std::string_view("PerformRenewOrdersMae"), self.PerformRenewOrdersMae);
    visit(std::string_view("SeePlannerMae"), self.SeePlannerMae);
    visit(std::string_view("SeeRenewOrdersMae"), self.SeeRenewOrdersMae);
  }
};

extern template struct PartWiring<MaeServicesTools>;

// Keep this list and the FieldWiring lines in mae_services_tools.cpp the same set of types, one
// line per field.
extern template struct FieldWiring<std::shared_ptr<mae::DisplayWeatherForecastMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::HomeMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::InstructPlannerMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::OverviewStorageMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::PerformAnalyseMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::PerformImagesRoutineMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::PerformRenewOrdersMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::SeePlannerMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::SeeRenewOrdersMae>>;

}  // namespace container
