#include "src/srv/layouts/empty_layout.hpp"

#include <utility>

namespace layouts {

goc::HTML EmptyLayout::H(goc::HTML body) const {
  // A zero input: no request, so none of the request's development links either.
  return Kit->Component->H("html", goc::Attr{{"lang", "en"}}, Layout->head(LayoutMod{}),
                           std::move(body));
}

}  // namespace layouts
