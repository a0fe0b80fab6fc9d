#pragma once

#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the edit seed program page posts and an update body carries; Id names the entity to change.
struct UpdateSeedProgramForm {
  std::string Id;
  std::string Contact;
  std::string Description;
  std::string Name;
  std::string PlantId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return WithIdKey<Self>(SeedProgramFormKeys<Self>());
  }
  friend bool operator==(const UpdateSeedProgramForm&, const UpdateSeedProgramForm&) = default;
};

static_assert(reflect::FieldListIsComplete<UpdateSeedProgramForm>());

}  // namespace forms
