/*
 * Bundles the seven plant services of the mae namespace as shared_ptr fields and lets generic code
 * reach each one by name. ForEachService hands every field, paired with a name spelled exactly
 * like its member, to a caller's visitor, so wiring code can read or assign the fields without
 * naming them one by one. The extern template lines declare that PartWiring and FieldWiring for
 * these types are instantiated in mae_services_plant.cpp, so includers do not compile them again.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/create_plant_mae.hpp"
#include "src/mae/delete_plant_mae.hpp"
#include "src/mae/edit_plant_mae.hpp"
#include "src/mae/list_plants_mae.hpp"
#include "src/mae/new_plant_mae.hpp"
#include "src/mae/show_plant_mae.hpp"
#include "src/mae/update_plant_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_plant.cpp.
struct MaeServicesPlant {
  // Fields start as empty shared_ptrs and stay null until assigned; a default copy of the struct
  // shares the same service objects rather than making new ones.
  std::shared_ptr<mae::CreatePlantMae> CreatePlantMae;
  std::shared_ptr<mae::DeletePlantMae> DeletePlantMae;
  std::shared_ptr<mae::EditPlantMae> EditPlantMae;
  std::shared_ptr<mae::ListPlantsMae> ListPlantsMae;
  std::shared_ptr<mae::NewPlantMae> NewPlantMae;
  std::shared_ptr<mae::ShowPlantMae> ShowPlantMae;
  std::shared_ptr<mae::UpdatePlantMae> UpdatePlantMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // Self is deduced, so a const struct gives the visitor const references and a mutable one lets
    // it assign the fields; each name views a string literal and stays valid after the call
    // returns.
    visit(std::string_view("CreatePlantMae"), self.CreatePlantMae);
    visit(std::string_view("DeletePlantMae"), self.DeletePlantMae);
    visit(std::string_view("EditPlantMae"), self.EditPlantMae);
    visit(std::string_view("ListPlantsMae"), self.ListPlantsMae);
    visit(std::string_view("NewPlantMae"), self.NewPlantMae);
    visit(std::string_view("ShowPlantMae"), self.ShowPlantMae);
    visit(std::string_view("UpdatePlantMae"), self.UpdatePlantMae);
  }
};

extern template struct PartWiring<MaeServicesPlant>;

extern template struct FieldWiring<std::shared_ptr<mae::CreatePlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeletePlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditPlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListPlantsMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewPlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowPlantMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdatePlantMae>>;

}  // namespace container
