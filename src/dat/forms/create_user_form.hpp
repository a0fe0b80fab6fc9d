#pragma once

#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the new user page posts and a create body carries.
struct CreateUserForm {
  std::string Name;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return UserFormKeys<Self>();
  }
  friend bool operator==(const CreateUserForm&, const CreateUserForm&) = default;
};

static_assert(reflect::FieldListIsComplete<CreateUserForm>());

}  // namespace forms
