#pragma once

// Written by tools/kinds/generate.py; edit the script, not this file.

#include <string>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace maes {

// What a delete_garden_task request asks for.
struct DeleteGardenTaskMaeInReq {
  std::string Id;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"id", &Self::Id}};
  }
};

}  // namespace maes
