/*
 * Holds a heading's options: the shown text and its level number.
 */
#pragma once

#include <cstdint>
#include <string>

namespace components::atoms::headers {

struct HeaderMod {
  std::string Label = "";
  // 1, 2 or 3.
  std::int64_t Level = 0;
};

}  // namespace components::atoms::headers
