#pragma once

#include <string>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the edit plantation page posts and an update body carries; Id names the entity to change.
struct UpdatePlantationForm {
  std::string Id;
  std::string Name;
  tempo::Instant PlantedAt;
  std::string PlantId;
  std::string GardenId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return WithIdKey<Self>(PlantationFormKeys<Self>());
  }
  friend bool operator==(const UpdatePlantationForm&, const UpdatePlantationForm&) = default;
};

static_assert(reflect::FieldListIsComplete<UpdatePlantationForm>());

}  // namespace forms
