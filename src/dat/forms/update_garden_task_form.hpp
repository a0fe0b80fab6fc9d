#pragma once

#include <string>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the edit garden task page posts and an update body carries; Id names the entity to change.
struct UpdateGardenTaskForm {
  std::string Id;
  std::string Description;
  std::string Name;
  tempo::Instant StartDate;
  std::string GardenId;
  std::string PlantationId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return WithIdKey<Self>(GardenTaskFormKeys<Self>());
  }
  friend bool operator==(const UpdateGardenTaskForm&, const UpdateGardenTaskForm&) = default;
};

static_assert(reflect::FieldListIsComplete<UpdateGardenTaskForm>());

}  // namespace forms
