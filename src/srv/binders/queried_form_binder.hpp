#pragma once

#include <memory>

#include "base/fault/error_value.hpp"
#include "src/srv/binders/form_readers.hpp"

namespace binders {

// The binder of a new or edit page: the form prefilled from the query string.
template <class In>
struct QueriedFormBinder {
  std::shared_ptr<binder::Binder> Binder;

  // Never fails: the readers raise on a text they cannot read.
  fault::ErrorPtr Bind(const ctx::Context& c, In& in, const engine::Context& r) const {
    (void)c;
    ReadQueriedForm(*Binder, r, in.Request.Form, in.Context);
    return nullptr;
  }

  TAVORO_FIELDS(Binder)
};

}  // namespace binders
