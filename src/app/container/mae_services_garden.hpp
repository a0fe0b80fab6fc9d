/*
 * Holds the seven garden mae services as one container part, each a shared_ptr field that starts
 * empty. ForEachService hands every field, with its name, to a visitor in declaration order, so a
 * caller can walk the fields without naming them. The extern declarations move the PartWiring and
 * FieldWiring instantiations for this part into mae_services_garden.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/create_garden_mae.hpp"
#include "src/mae/delete_garden_mae.hpp"
#include "src/mae/edit_garden_mae.hpp"
#include "src/mae/list_gardens_mae.hpp"
#include "src/mae/new_garden_mae.hpp"
#include "src/mae/show_garden_mae.hpp"
#include "src/mae/update_garden_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_garden.cpp.
struct MaeServicesGarden {
  // Field names must equal the strings given to visit below, since those strings are the only
  // names a visitor sees.
  std::shared_ptr<mae::CreateGardenMae> CreateGardenMae;
  std::shared_ptr<mae::DeleteGardenMae> DeleteGardenMae;
  std::shared_ptr<mae::EditGardenMae> EditGardenMae;
  std::shared_ptr<mae::ListGardensMae> ListGardensMae;
  std::shared_ptr<mae::NewGardenMae> NewGardenMae;
  std::shared_ptr<mae::ShowGardenMae> ShowGardenMae;
  std::shared_ptr<mae::UpdateGardenMae> UpdateGardenMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // Written out rather than expanded from an X-macro, so a field added above also needs its own
    // line here.
    visit(std::string_view("CreateGardenMae"), self.CreateGardenMae);
    visit(std::string_view("DeleteGardenMae"), self.DeleteGardenMae);
    visit(std::string_view("EditGardenMae"), self.EditGardenMae);
    visit(std::string_view("ListGardensMae"), self.ListGardensMae);
    visit(std::string_view("NewGardenMae"), self.NewGardenMae);
    visit(std::string_view("ShowGardenMae"), self.ShowGardenMae);
    visit(std::string_view("UpdateGardenMae"), self.UpdateGardenMae);
  }
};

extern template struct PartWiring<MaeServicesGarden>;

extern template struct FieldWiring<std::shared_ptr<mae::CreateGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListGardensMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowGardenMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateGardenMae>>;

}  // namespace container
