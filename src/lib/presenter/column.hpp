#pragma once

#include <string>

namespace presenter {

// One column of a list page.
struct Column {
  std::string Key;
  std::string Label;
  std::string Kind;
  bool Hidden = false;
  bool Main = false;
  bool Sub = false;
};

}  // namespace presenter
