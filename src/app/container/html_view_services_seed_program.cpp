// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/html_view_services_seed_program.hpp"

// Single PartWiring definition for the seed program views, matching the extern declaration in
// their header.
template struct container::PartWiring<container::HtmlViewServicesSeedProgram>;

// One FieldWiring per field type of HtmlViewServicesSeedProgram, four in all.
template struct container::FieldWiring<std::shared_ptr<html_views::EditSeedProgramView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ListSeedProgramsView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::NewSeedProgramView>>;
template struct container::FieldWiring<std::shared_ptr<html_views::ShowSeedProgramView>>;
