#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "src/lib/completer/autocomplete_request.hpp"
#include "src/lib/completer/item.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/completers/completers.hpp"

namespace autocompleters {

// Answers the autocompletion of relation inputs from the completer of the requested kind.
struct Autocompleter {
  std::shared_ptr<completers::Completers> Completers;

  TAVORO_FIELDS(Completers)

  completer::AutocompleteRequest NewRequest() const { return {}; }

  // The items of the kind whose table the key names exactly ("garden_tasks"); a key that names
  // none is no error and reads nothing.
  std::pair<std::vector<completer::Item>, fault::ErrorPtr> Provide(
      const ctx::Context& c, const completer::AutocompleteRequest& request) const;
};

}  // namespace autocompleters
