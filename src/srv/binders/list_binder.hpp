#pragma once

#include <memory>

#include "base/fault/error_value.hpp"
#include "src/lib/binder/binder.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/reflect/fields.hpp"

namespace binders {

// The binder of a list page: the page number, the filters and the column choice of the URL.
template <class In>
struct ListBinder {
  std::shared_ptr<binder::Binder> Binder;

  // Never fails: a query string that does not unescape raises.
  fault::ErrorPtr Bind(const ctx::Context& c, In& in, const engine::Context& r) const {
    (void)c;
    in.Request.Page = Binder->QueryIntegerField("page", r, in.Context);
    in.Request.Filters = Binder->ExtractRawFiltersFromUrl(r);
    in.Request.Columns = Binder->ExtractColumnsFromUrl(r);
    return nullptr;
  }

  TAVORO_FIELDS(Binder)
};

}  // namespace binders
