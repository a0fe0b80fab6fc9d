#pragma once

#include <string>

namespace components::organisms::forms {

struct DeleteFormMod {
  // The delete form's "action"; the entity's id travels in its query.
  std::string ActionUrl = "";
};

}  // namespace components::organisms::forms
