#pragma once

#include <string>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace completer {

// One exact condition of an autocompletion request: the column must equal the value.
struct Filter {
  std::string Key;
  std::string Value;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"key", &Self::Key}, reflect::Field{"value", &Self::Value}};
  }
};

}  // namespace completer
