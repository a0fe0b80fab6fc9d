#pragma once

#include <string>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the edit plant task page posts and an update body carries; Id names the entity to change.
struct UpdatePlantTaskForm {
  std::string Id;
  std::string Description;
  std::string Name;
  tempo::Instant StartDate;
  std::string PlantId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return WithIdKey<Self>(PlantTaskFormKeys<Self>());
  }
  friend bool operator==(const UpdatePlantTaskForm&, const UpdatePlantTaskForm&) = default;
};

static_assert(reflect::FieldListIsComplete<UpdatePlantTaskForm>());

}  // namespace forms
