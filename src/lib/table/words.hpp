#pragma once

#include <string_view>

namespace table {

// How the system names one entity kind in code, URLs, events and messages.
struct Words {
  std::string_view Type;         // "GardenTask"
  std::string_view Snake;        // "garden_task": events, operation names
  std::string_view Kebab;        // "garden-task": URL paths
  std::string_view Human;        // "garden task": messages
  std::string_view HumanPlural;  // "garden tasks"
};

}  // namespace table
