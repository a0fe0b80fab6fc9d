#pragma once

#include <memory>

#include "base/fault/error_value.hpp"
#include "src/srv/binders/form_readers.hpp"

namespace binders {

// The binder of a create or update page: the posted form, then, for inputs that carry an
// upload reference (gardens), the posted "files[picture]".
template <class In>
struct PostedFormBinder {
  std::shared_ptr<binder::Binder> Binder;

  // Never fails: a value the readers cannot read is noted in in.Context, and the form's
  // validation refuses the form with that field's error.
  fault::ErrorPtr Bind(const ctx::Context& c, In& in, const engine::Context& r) const {
    (void)c;
    ReadPostedForm(*Binder, r, in.Request.Form, in.Context);
    if constexpr (requires { in.Request.Files.Picture; }) {
      in.Request.Files.Picture = Binder->PostFormStringField("files[picture]", r, in.Context);
    }
    return nullptr;
  }

  TAVORO_FIELDS(Binder)
};

}  // namespace binders
