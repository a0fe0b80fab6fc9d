#pragma once

#include <string>

#include "src/lib/reflect/fields.hpp"

namespace ajx_routes {

// One hit of a search: its rendered HTML and the link of its page.
struct SearchItem {
  std::string Html;
  std::string Url;

  TAVORO_FIELDS(Html, Url)
};

}  // namespace ajx_routes
