#pragma once

#include <string>

#include "base/tempo/instant.hpp"
#include "src/dat/forms/entity_form_keys.hpp"
#include "src/lib/reflect/fields.hpp"

namespace forms {

// What the new plant task page posts and a create body carries.
struct CreatePlantTaskForm {
  std::string Description;
  std::string Name;
  tempo::Instant StartDate;
  std::string PlantId;
  bool SendEmail = false;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple_cat(PlantTaskFormKeys<Self>(),
                          std::tuple{Key("send_email", "Send Email", &Self::SendEmail)});
  }
  friend bool operator==(const CreatePlantTaskForm&, const CreatePlantTaskForm&) = default;
};

static_assert(reflect::FieldListIsComplete<CreatePlantTaskForm>());

}  // namespace forms
