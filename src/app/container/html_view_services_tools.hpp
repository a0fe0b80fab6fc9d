#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/display_weather_forecast_view.hpp"
#include "src/srv/html_views/overview_storage_view.hpp"
#include "src/srv/html_views/see_planner_view.hpp"
#include "src/srv/html_views/see_renew_orders_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_tools.cpp.
struct HtmlViewServicesTools {
  std::shared_ptr<html_views::DisplayWeatherForecastView> DisplayWeatherForecastView;
  std::shared_ptr<html_views::OverviewStorageView> OverviewStorageView;
  std::shared_ptr<html_views::SeePlannerView> SeePlannerView;
  std::shared_ptr<html_views::SeeRenewOrdersView> SeeRenewOrdersView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("DisplayWeatherForecastView"), self.DisplayWeatherForecastView);
    visit(std::string_view("OverviewStorageView"), self.OverviewStorageView);
    visit(std::string_view("SeePlannerView"), self.SeePlannerView);
    visit(std::string_view("SeeRenewOrdersView"), self.SeeRenewOrdersView);
  }
};

extern template struct PartWiring<HtmlViewServicesTools>;

extern template struct FieldWiring<std::shared_ptr<html_views::DisplayWeatherForecastView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::OverviewStorageView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::SeePlannerView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::SeeRenewOrdersView>>;

}  // namespace container
