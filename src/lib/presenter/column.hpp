#pragma once

#include <string>

#include "src/lib/reflect/fields.hpp"

namespace presenter {

// One column of a list page.
struct Column {
  std::string Key;
  std::string Label;
  std::string Kind;
  bool Hidden = false;
  bool Main = false;
  bool Sub = false;

  TAVORO_FIELDS(Key, Label, Kind, Hidden, Main, Sub)
};

}  // namespace presenter
