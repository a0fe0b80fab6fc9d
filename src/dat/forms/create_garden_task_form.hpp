#pragma once

#include <string>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the new garden task page posts and a create body carries.
struct CreateGardenTaskForm {
  std::string Description;
  std::string Name;
  tempo::Instant StartDate;
  std::string GardenId;
  std::string PlantationId;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return GardenTaskFormKeys<Self>();
  }
  friend bool operator==(const CreateGardenTaskForm&, const CreateGardenTaskForm&) = default;
};

static_assert(reflect::FieldListIsComplete<CreateGardenTaskForm>());

}  // namespace forms
