#pragma once

#include "ornavo/goc/html.hpp"
#include "src/lib/special_views/error_view_mod.hpp"

namespace special_views {

// The body of the development error page: a banner with the failure's messages and the request,
// routing and stack facts below it.
struct ErrorView {
  // Reads Err2 when set, else Err1, which must be set.
  goc::HTML H(const ErrorViewMod& mod) const;
};

}  // namespace special_views
