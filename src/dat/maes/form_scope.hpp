#pragma once

#include <memory>

#include "src/lib/form/form_bag.hpp"
#include "src/lib/presenter/form_field.hpp"
#include "src/lib/reflect/fields.hpp"

namespace maes {

// The form of a tool page with its fields and errors.
template <class FormRecord>
struct FormScope {
  FormRecord Form;
  presenter::FormFields FormFields;
  std::shared_ptr<form::FormBag> FormBag;

  TAVORO_FIELDS(Form, FormFields, FormBag)
};

}  // namespace maes
