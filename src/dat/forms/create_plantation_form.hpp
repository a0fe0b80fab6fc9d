#pragma once

#include <string>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the new plantation page posts and a create body carries.
struct CreatePlantationForm {
  std::string Name;
  tempo::Instant PlantedAt;
  std::string PlantId;
  std::string GardenId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return PlantationFormKeys<Self>();
  }
  friend bool operator==(const CreatePlantationForm&, const CreatePlantationForm&) = default;
};

static_assert(reflect::FieldListIsComplete<CreatePlantationForm>());

}  // namespace forms
