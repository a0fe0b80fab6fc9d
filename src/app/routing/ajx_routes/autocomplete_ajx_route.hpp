#pragma once

#include <memory>

#include "src/lib/engine/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/autocompleters/autocompleter.hpp"

namespace ajx_routes {

// POST "/ajx/autocomplete": the options of a select input that completes remotely, from the
// JSON body {"key", "search", "filters"}; answers {"items": [{"id", "text"}...]}, items null when
// there are none (also for a key that names no kind).
struct AutocompleteAjxRoute {
  std::shared_ptr<autocompleters::Autocompleter> Autocompleter;

  void Act(engine::Context& c) const;

  TAVORO_FIELDS(Autocompleter)
};

}  // namespace ajx_routes
