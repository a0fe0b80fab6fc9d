#pragma once

#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the edit user page posts and an update body carries; Id names the entity to change.
struct UpdateUserForm {
  std::string Id;
  std::string Name;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return WithIdKey<Self>(UserFormKeys<Self>());
  }
  friend bool operator==(const UpdateUserForm&, const UpdateUserForm&) = default;
};

static_assert(reflect::FieldListIsComplete<UpdateUserForm>());

}  // namespace forms
