#pragma once

#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the new garden page posts and a create body carries.
struct CreateGardenForm {
  std::string Name;
  std::string Picture;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return GardenFormKeys<Self>();
  }
  friend bool operator==(const CreateGardenForm&, const CreateGardenForm&) = default;
};

static_assert(reflect::FieldListIsComplete<CreateGardenForm>());

}  // namespace forms
