#pragma once

#include <string>

#include "src/srv/urlers/app_urler.hpp"

namespace app_routes {

// The default targets of the redirecting routes: where the browser goes after a success
// unless the request names a target of its own.

// A page without parameters (Page: an AppUrler operation, as &urlers::AppUrler::Home).
template <auto Page>
struct ToPage {
  template <class In, class Out>
  static std::string Of(const urlers::AppUrler& urler, const In&, const Out&) {
    return (urler.*Page)({});
  }
};

// The detail page of the entity the action saved (Page: the kind's show operation; Saved:
// the response member holding the entity).
template <auto Page, auto Saved>
struct ToSaved {
  template <class In, class Out>
  static std::string Of(const urlers::AppUrler& urler, const In&, const Out& out) {
    return (urler.*Page)((out.Response.*Saved)->Id, {});
  }
};

}  // namespace app_routes
