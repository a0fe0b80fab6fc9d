/*
 * Holds the seven garden task mae services as one container part of shared_ptr fields that start
 * empty. ForEachService passes each field, with its name as a string, to a visitor in declaration
 * order, and works on a const or non-const part. The wiring templates for this part and its field
 * types are declared extern here and instantiated once in mae_services_garden_task.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/create_garden_task_mae.hpp"
#include "src/mae/delete_garden_task_mae.hpp"
#include "src/mae/edit_garden_task_mae.hpp"
#include "src/mae/list_garden_tasks_mae.hpp"
#include "src/mae/new_garden_task_mae.hpp"
#include "src/mae/show_garden_task_mae.hpp"
#include "src/mae/update_garden_task_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_garden_task.cpp.
struct MaeServicesGardenTask {
  // Each field is named after its own type, and that name is also the string given to visit.
  std::shared_ptr<mae::CreateGardenTaskMae> CreateGardenTaskMae;
  std::shared_ptr<mae::DeleteGardenTaskMae> DeleteGardenTaskMae;
  std::shared_ptr<mae::EditGardenTaskMae> EditGardenTaskMae;
  std::shared_ptr<mae::ListGardenTasksMae> ListGardenTasksMae;
  std::shared_ptr<mae::NewGardenTaskMae> NewGardenTaskMae;
  std::shared_ptr<mae::ShowGardenTaskMae> ShowGardenTaskMae;
  std::shared_ptr<mae::UpdateGardenTaskMae> UpdateGardenTaskMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // The field is passed as an lvalue, so a visitor that takes it by reference can fill or clear
    // it.
    visit(std::string_view("CreateGardenTaskMae"), self.CreateGardenTaskMae);
    visit(std::string_view("DeleteGardenTaskMae"), self.DeleteGardenTaskMae);
    visit(std::string_view("EditGardenTaskMae"), self.EditGardenTaskMae);
    visit(std::string_view("ListGardenTasksMae"), self.ListGardenTasksMae);
    visit(std::string_view("NewGardenTaskMae"), self.NewGardenTaskMae);
    visit(std::string_view("ShowGardenTaskMae"), self.ShowGardenTaskMae);
    visit(std::string_view("UpdateGardenTaskMae"), self.UpdateGardenTaskMae);
  }
};

extern template struct PartWiring<MaeServicesGardenTask>;

// Each extern declaration here needs its explicit instantiation in mae_services_garden_task.cpp,
// or calls to that Inject have nothing to link against.
extern template struct FieldWiring<std::shared_ptr<mae::CreateGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListGardenTasksMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowGardenTaskMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateGardenTaskMae>>;

}  // namespace container
