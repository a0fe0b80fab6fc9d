#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <memory>
#include <string_view>

#include "src/app/container/service_part.hpp"
#include "src/srv/html_views/edit_seed_program_view.hpp"
#include "src/srv/html_views/list_seed_programs_view.hpp"
#include "src/srv/html_views/new_seed_program_view.hpp"
#include "src/srv/html_views/show_seed_program_view.hpp"

namespace container {

// The html_views of one kind, wired in html_view_services_seed_program.cpp.
struct HtmlViewServicesSeedProgram {
  std::shared_ptr<html_views::EditSeedProgramView> EditSeedProgramView;
  std::shared_ptr<html_views::ListSeedProgramsView> ListSeedProgramsView;
  std::shared_ptr<html_views::NewSeedProgramView> NewSeedProgramView;
  std::shared_ptr<html_views::ShowSeedProgramView> ShowSeedProgramView;

  // Calls visit(name, field) for every service of the list, in its order.
  template <typename Self, typename Visit>
  static void ForEachService(Self& self, Visit&& visit) {
    visit(std::string_view("EditSeedProgramView"), self.EditSeedProgramView);
    visit(std::string_view("ListSeedProgramsView"), self.ListSeedProgramsView);
    visit(std::string_view("NewSeedProgramView"), self.NewSeedProgramView);
    visit(std::string_view("ShowSeedProgramView"), self.ShowSeedProgramView);
  }
};

extern template struct PartWiring<HtmlViewServicesSeedProgram>;

extern template struct FieldWiring<std::shared_ptr<html_views::EditSeedProgramView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ListSeedProgramsView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::NewSeedProgramView>>;
extern template struct FieldWiring<std::shared_ptr<html_views::ShowSeedProgramView>>;

}  // namespace container
