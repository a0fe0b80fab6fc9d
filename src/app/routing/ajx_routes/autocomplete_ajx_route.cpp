/*
 * Serves the autocomplete request: binds the JSON body into a request made by the autocompleter,
 * asks it for items and answers them as {"items": ...}.
 */
#include "src/app/routing/ajx_routes/autocomplete_ajx_route.hpp"

#include <map>
#include <string>

#include "src/lib/jsoner/any.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/route/api_route.hpp"

namespace ajx_routes {

void AutocompleteAjxRoute::Act(engine::Context& c) const {
  completer::AutocompleteRequest request = Autocompleter->NewRequest();
  if (!route::BindJsonBody(c.Body(), request)) {
    // Kept for the access log; the answer is the status alone.
    c.AddError("Cannot read the autocompletion request");
    // Ends Act here, so Provide never sees an unbound request.
    return c.AbortWithStatus(400);
  }
  auto [items, err] = Autocompleter->Provide(c, request);
  lib::Poe(err);
  c.JSON(200, jsoner::Encode(std::map<std::string, jsoner::Any>{{"items", std::move(items)}}));
}

}  // namespace ajx_routes
