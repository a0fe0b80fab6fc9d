#pragma once

#include <string>
#include <tuple>

#include "src/lib/reflect/fields.hpp"

namespace completer {

// One option of a select input: the entity's id and its text.
struct Item {
  std::string Id;
  std::string Text;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"id", &Self::Id}, reflect::Field{"text", &Self::Text}};
  }
  friend bool operator==(const Item&, const Item&) = default;
};

}  // namespace completer
