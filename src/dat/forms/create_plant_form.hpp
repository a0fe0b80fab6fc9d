/*
 * Holds the fields of the new plant form, listed by the shared PlantFormKeys, with a defaulted
 * member-wise equality and a compile-time check of the field list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/jsoner/raw_json.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the new plant page posts and a create body carries.
struct CreatePlantForm {
  // Kept as raw JSON, not a parsed structure.
  jsoner::RawJson Data;
  std::string Description;
  std::string Exposition;
  // Numbers and the flag start at zero and false, so a default record compares fully defined.
  double Harvested = 0;
  std::string Name;
  bool Perennial = false;
  std::string Reference;
  std::int64_t Size = 0;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return PlantFormKeys<Self>();
  }
  friend bool operator==(const CreatePlantForm&, const CreatePlantForm&) = default;
};

static_assert(reflect::FieldListIsComplete<CreatePlantForm>());

}  // namespace forms
