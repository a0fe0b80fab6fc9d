#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "src/lib/completer/filter.hpp"
#include "src/lib/reflect/fields.hpp"

namespace completer {

// The JSON body of an autocompletion request: the kind in plural snake case ("garden_tasks"),
// the text typed so far (the page's input narrows by it, the server does not) and the filters.
struct AutocompleteRequest {
  std::string Key;
  std::string Search;
  std::vector<Filter> Filters;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"key", &Self::Key}, reflect::Field{"search", &Self::Search},
                      reflect::Field{"filters", &Self::Filters}};
  }
};

}  // namespace completer
