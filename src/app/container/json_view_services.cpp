// Written by tools/kinds/generate.py; edit the script, not this file.
#include "src/app/container/json_view_services.hpp"

// Explicit instantiation definition for the JSON view part, paired with the extern declaration in
// json_view_services.hpp so this part's wiring is compiled in this file only.
template struct container::PartWiring<container::JsonViewServices>;

// Each line compiles FieldWiring<F>::Inject for one view pointer type: look up the field's name,
// assign what is found (directly or cast back from a framework interface), else build a private
// instance when the type is concrete and has a field list, else panic.
template struct container::FieldWiring<std::shared_ptr<json_views::CreateGardenJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::CreateGardenTaskJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::CreatePlantJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::CreatePlantTaskJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::CreatePlantationJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::CreateSeedProgramJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::CreateUserJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::ListGardenTasksJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::ListGardensJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::ListPlantTasksJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::ListPlantationsJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::ListPlantsJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::ListSeedProgramsJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::ListUsersJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::UpdateGardenJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::UpdateGardenTaskJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::UpdatePlantJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::UpdatePlantTaskJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::UpdatePlantationJsonView>>;
template struct container::FieldWiring<std::shared_ptr<json_views::UpdateSeedProgramJsonView>>;
// This list must stay in step with the extern declarations in the header, one line per
// TAVORO_JSON_VIEW_SERVICES entry.
template struct container::FieldWiring<std::shared_ptr<json_views::UpdateUserJsonView>>;
