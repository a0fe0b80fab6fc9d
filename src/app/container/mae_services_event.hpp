#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/see_events_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_event.cpp.
struct MaeServicesEvent {
  std::shared_ptr<mae::SeeEventsMae> SeeEventsMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("SeeEventsMae"), self.SeeEventsMae);
  }
};

extern template struct PartWiring<MaeServicesEvent>;

extern template struct FieldWiring<std::shared_ptr<mae::SeeEventsMae>>;

}  // namespace container
