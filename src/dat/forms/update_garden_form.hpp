#pragma once

#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the edit garden page posts and an update body carries; Id names the entity to change.
struct UpdateGardenForm {
  std::string Id;
  std::string Name;
  std::string Picture;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return WithIdKey<Self>(GardenFormKeys<Self>());
  }
  friend bool operator==(const UpdateGardenForm&, const UpdateGardenForm&) = default;
};

static_assert(reflect::FieldListIsComplete<UpdateGardenForm>());

}  // namespace forms
