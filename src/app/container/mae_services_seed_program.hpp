/*
 * Holds the seven seed-program services of the mae namespace as shared_ptr fields and offers one
 * generic walk over them. ForEachService calls the visitor once per field, in declaration order,
 * with a string_view of the member name and a reference to the field, so a const struct yields
 * read-only access and a mutable one allows assignment. PartWiring and FieldWiring for these types
 * are declared extern so that their instantiations come only from mae_services_seed_program.cpp.
 */
#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/mae/create_seed_program_mae.hpp"
#include "src/mae/delete_seed_program_mae.hpp"
#include "src/mae/edit_seed_program_mae.hpp"
#include "src/mae/list_seed_programs_mae.hpp"
#include "src/mae/new_seed_program_mae.hpp"
#include "src/mae/show_seed_program_mae.hpp"
#include "src/mae/update_seed_program_mae.hpp"

namespace container {

// The mae of one kind, wired in mae_services_seed_program.cpp.
struct MaeServicesSeedProgram {
  // Fields are empty shared_ptrs until assigned; copies of the struct share the pointed-to
  // services.
  std::shared_ptr<mae::CreateSeedProgramMae> CreateSeedProgramMae;
  std::shared_ptr<mae::DeleteSeedProgramMae> DeleteSeedProgramMae;
  std::shared_ptr<mae::EditSeedProgramMae> EditSeedProgramMae;
  std::shared_ptr<mae::ListSeedProgramsMae> ListSeedProgramsMae;
  std::shared_ptr<mae::NewSeedProgramMae> NewSeedProgramMae;
  std::shared_ptr<mae::ShowSeedProgramMae> ShowSeedProgramMae;
  std::shared_ptr<mae::UpdateSeedProgramMae> UpdateSeedProgramMae;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    // Each string views a literal with static storage, so a visitor may keep the name after the
    // walk; the order of these seven calls is the declaration order above, and visit's return
    // value is ignored.
    visit(std::string_view("CreateSeedProgramMae"), self.CreateSeedProgramMae);
    visit(std::string_view("DeleteSeedProgramMae"), self.DeleteSeedProgramMae);
    visit(std::string_view("EditSeedProgramMae"), self.EditSeedProgramMae);
    visit(std::string_view("ListSeedProgramsMae"), self.ListSeedProgramsMae);
    visit(std::string_view("NewSeedProgramMae"), self.NewSeedProgramMae);
    visit(std::string_view("ShowSeedProgramMae"), self.ShowSeedProgramMae);
    visit(std::string_view("UpdateSeedProgramMae"), self.UpdateSeedProgramMae);
  }
};

extern template struct PartWiring<MaeServicesSeedProgram>;

extern template struct FieldWiring<std::shared_ptr<mae::CreateSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::DeleteSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::EditSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ListSeedProgramsMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::NewSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::ShowSeedProgramMae>>;
extern template struct FieldWiring<std::shared_ptr<mae::UpdateSeedProgramMae>>;

}  // namespace container
