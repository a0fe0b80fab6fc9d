/*
 * One table entry: a plain text key beside a value already in HTML.
 */
#pragma once

#include <string>

#include "ornavo/goc/html.hpp"

namespace components::organisms::tables {

struct KeyValueItem {
  std::string Key;
  goc::HTML Value;
};

}  // namespace components::organisms::tables
