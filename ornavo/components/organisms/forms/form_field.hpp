#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace components::organisms::forms {

// One field of a form as the kit sees it. Value and Data are opaque to the kit and carried
// unchanged to the field slot.
struct FormField {
  std::string Key;
  std::string Label;
  bool Hidden = false;
  std::any Value;
  std::any Data;
  std::vector<std::int64_t> Indexes;
  std::vector<std::shared_ptr<FormField>> Children;
  bool Template = false;
};

}  // namespace components::organisms::forms
