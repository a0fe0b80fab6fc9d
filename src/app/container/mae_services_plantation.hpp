/*
 * Gathers the seven plantation services of the mae namespace into one struct of shared_ptr fields.
 * ForEachService walks them in declaration order, giving a caller's visitor each field by
 * reference along with its member name, which is how generic code finds or fills a service without
 * spelling out the member. The extern template declarations keep includers from instantiating
 * PartWiring and FieldWiring for these types, because mae_services_plantation.cpp provides those
 * instantiations.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/create_plantation_mae.hpp"
#include "src/mae/delete_plantation_mae.hpp"
#include "src/mae/edit_plantation_mae.hpp"
#include "src/mae/list_plantations_mae.hpp"
#include "src/mae/new_plantation_mae.hpp"
#include "src/mae/show_plantation_mae.hpp"
#include "src/mae/update_plantation_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_plantation.cpp.
struct MaeServicesPlantation {
  // Each field is null until something assigns it; the struct adds no constructor, so a
  // default-made value has all seven empty.
  std::shared_ptr<mae::CreatePlantationMae> CreatePlantationMae;
  std::shared_ptr<mae::DeletePlantationMae> DeletePlantationMae;
  std::shared_ptr<mae::EditPlantationMae> EditPlantationMae;
  std::shared_ptr<mae::ListPlantationsMae> ListPlantationsMae;
  std::shared_ptr<mae::NewPlantationMae> NewPlantationMae;
  std::shared_ptr<mae::ShowPlantationMae> ShowPlantationMae;
  std::shared_ptr<mae::UpdatePlantationMae> UpdatePlantationMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The name passed with each field is the literal written beside it, not derived from the
    // member, so renaming a field also needs its string changed for lookups by name to keep
    // finding it.
    visit(std::string_view("CreatePlantationMae"), self.CreatePlantationMae);
    visit(std::string_view("DeletePlantationMae"), self.DeletePlantationMae);
    visit(std::string_view("EditPlantationMae"), self.EditPlantationMae);
    visit(std::string_view("ListPlantationsMae"), self.ListPlantationsMae);
    visit(std::string_view("NewPlantationMae"), self.NewPlantationMae);
    visit(std::string_view("ShowPlantationMae"), self.ShowPlantationMae);
    visit(std::string_view("UpdatePlantationMae"), self.UpdatePlantationMae);
  }
};

extern template struct PartWiring<MaeServicesPlantation>;

extern template struct FieldWiring<std::shared_ptr<mae::CreatePlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeletePlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditPlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListPlantationsMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewPlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowPlantationMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdatePlantationMae>>;

}  // namespace container
