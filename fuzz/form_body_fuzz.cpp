// Reads arbitrary bytes as the JSON body of every create and update form and of a list request,
// as the API routes bind them: a body is either refused or read into a record that writes back
// as JSON, and that JSON reads again into a record that writes the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/dat/forms/create_garden_form.hpp"
#include "src/dat/forms/create_garden_task_form.hpp"
#include "src/dat/forms/create_plant_form.hpp"
#include "src/dat/forms/create_plant_task_form.hpp"
#include "src/dat/forms/create_plantation_form.hpp"
#include "src/dat/forms/create_seed_program_form.hpp"
#include "src/dat/forms/create_user_form.hpp"
#include "src/dat/forms/update_garden_form.hpp"
#include "src/dat/forms/update_garden_task_form.hpp"
#include "src/dat/forms/update_plant_form.hpp"
#include "src/dat/forms/update_plant_task_form.hpp"
#include "src/dat/forms/update_plantation_form.hpp"
#include "src/dat/forms/update_seed_program_form.hpp"
#include "src/dat/forms/update_user_form.hpp"
#include "src/dat/maes/list_gardens_mae_in_req.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/route/api_route.hpp"

namespace {

template <class Body>
void bindBody(std::string_view text) {
  Body body;
  if (!route::BindJsonBody(text, body)) return;
  const auto [written, err] = jsoner::TryEncode(body);
  if (err) std::abort();
  Body again;
  if (!route::BindJsonBody(written, again)) std::abort();
  if (jsoner::Encode(again) != written) std::abort();
}

template <class... Bodies>
void bindEach(std::string_view text) {
  (bindBody<Bodies>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bindEach<forms::CreateGardenForm, forms::CreateGardenTaskForm, forms::CreatePlantForm,
           forms::CreatePlantTaskForm, forms::CreatePlantationForm, forms::CreateSeedProgramForm,
           forms::CreateUserForm, forms::UpdateGardenForm, forms::UpdateGardenTaskForm,
           forms::UpdatePlantForm, forms::UpdatePlantTaskForm, forms::UpdatePlantationForm,
           forms::UpdateSeedProgramForm, forms::UpdateUserForm, maes::ListGardensMaeInReq>(text);
  return 0;
}
