#pragma once

#include <cstdint>
#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the edit plant page posts and an update body carries; Id names the entity to change.
struct UpdatePlantForm {
  std::string Id;
  jsoner::RawJson Data;
  std::string Description;
  std::string Exposition;
  double Harvested = 0;
  std::string Name;
  bool Perennial = false;
  std::string Reference;
  std::int64_t Size = 0;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return WithIdKey<Self>(PlantFormKeys<Self>());
  }
  friend bool operator==(const UpdatePlantForm&, const UpdatePlantForm&) = default;
};

static_assert(reflect::FieldListIsComplete<UpdatePlantForm>());

}  // namespace forms
