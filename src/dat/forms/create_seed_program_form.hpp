#pragma once

#include <string>

#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the new seed program page posts and a create body carries.
struct CreateSeedProgramForm {
  std::string Contact;
  std::string Description;
  std::string Name;
  std::string PlantId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return SeedProgramFormKeys<Self>();
  }
  friend bool operator==(const CreateSeedProgramForm&, const CreateSeedProgramForm&) = default;
};

static_assert(reflect::FieldListIsComplete<CreateSeedProgramForm>());

}  // namespace forms
