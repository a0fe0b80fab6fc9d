#pragma once

#include "src/lib/molder/form_field_copy.hpp"
#include "src/lib/reflect/fields.hpp"

namespace molder {

// Turns a posted create form into a new entity: every field is copied unchanged into the entity
// field of the same key. Id, times and relations are the handler's and the loaders' business.
template <class Form, table::Descriptor E>
struct CreateFormMolder {
  void ToEntity(const Form& form, E& entity) const {
    ForEachMoldedField<Form, E>([&](auto field, auto column) {
      entity.*(column.Member) = EntityValue(form.*(field.Member));
    });
  }

  TAVORO_FIELDS()
};

}  // namespace molder
