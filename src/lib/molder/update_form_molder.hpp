#pragma once

#include <string>
#include <vector>

#include "src/lib/molder/form_field_copy.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/table/column.hpp"

namespace molder {

// Copies into a loaded entity the fields of an update form that differ from it, and names them
// (entity field names, in the form's order) so that only those columns are written. The form's
// id only names the entity; it is never copied. Edit pages fill the form back from the entity.
template <class Form, table::Descriptor E>
struct UpdateFormMolder {
  std::vector<std::string> ToEntity(const Form& form, E& entity) const {
    std::vector<std::string> changed;
    ForEachMoldedField<Form, E>([&](auto field, auto column) {
      const auto& posted = EntityValue(form.*(field.Member));
      auto& stored = entity.*(column.Member);
      if (!Differs(stored, posted)) return;
      stored = posted;
      changed.push_back(table::FieldName(column.Key));
    });
    return changed;
  }

  // The form of the edit page: every field from the entity, the id included.
  void ToForm(Form& form, const E& entity) const {
    ForEachMoldedField<Form, E>(
        [&](auto field, auto column) {
          SetFormValue(form.*(field.Member), entity.*(column.Member));
        },
        true);
  }

  TAVORO_FIELDS()
};

}  // namespace molder
