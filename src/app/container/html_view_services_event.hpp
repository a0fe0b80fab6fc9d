#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/see_events_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_event.cpp.
struct HtmlViewServicesEvent {
  std::shared_ptr<html_views::SeeEventsView> SeeEventsView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("SeeEventsView"), self.SeeEventsView);
  }
};

extern template struct PartWiring<HtmlViewServicesEvent>;

extern template struct FieldWiring<std::shared_ptr<html_views::SeeEventsView>>;

}  // namespace container
