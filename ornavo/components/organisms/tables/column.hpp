/*
 * Describes one table column; Hidden defaults to false, so a column shows unless marked.
 */
#pragma once

#include <string>

namespace components::organisms::tables {

struct Column {
  std::string Key;
  std::string Label;
  std::string Kind;
  std::string Width;
  bool Hidden = false;
};

}  // namespace components::organisms::tables
