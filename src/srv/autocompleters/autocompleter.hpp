#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "src/lib/completer/autocomplete_request.hpp"
#include "src/lib/completer/item.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/completers/garden_completer.hpp"
#include "src/srv/completers/garden_task_completer.hpp"
#include "src/srv/completers/plant_completer.hpp"
#include "src/srv/completers/plant_task_completer.hpp"
#include "src/srv/completers/plantation_completer.hpp"
#include "src/srv/completers/seed_program_completer.hpp"
#include "src/srv/completers/user_completer.hpp"

namespace autocompleters {

// Answers the autocompletion of relation inputs from the completer of the requested kind.
struct Autocompleter {
  std::shared_ptr<completers::GardenCompleter> GardenCompleter;
  std::shared_ptr<completers::GardenTaskCompleter> GardenTaskCompleter;
  std::shared_ptr<completers::PlantCompleter> PlantCompleter;
  std::shared_ptr<completers::PlantTaskCompleter> PlantTaskCompleter;
  std::shared_ptr<completers::PlantationCompleter> PlantationCompleter;
  std::shared_ptr<completers::SeedProgramCompleter> SeedProgramCompleter;
  std::shared_ptr<completers::UserCompleter> UserCompleter;

  TAVORO_FIELDS(GardenCompleter, GardenTaskCompleter, PlantCompleter, PlantTaskCompleter,
                PlantationCompleter, SeedProgramCompleter, UserCompleter)

  completer::AutocompleteRequest NewRequest() const { return {}; }

  // The items of the kind whose table the key names exactly ("garden_tasks"); a key that names
  // none is no error and reads nothing.
  std::pair<std::vector<completer::Item>, fault::ErrorPtr> Provide(
      const ctx::Context& c, const completer::AutocompleteRequest& request) const;
};

}  // namespace autocompleters
