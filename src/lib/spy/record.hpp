#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "src/lib/handler/handler_mod.hpp"
#include "src/lib/reflect/fields.hpp"

namespace spy {

// One reported write: its kind ("lib:handler:create", ...), the write itself and its hash.
struct Record {
  std::string Kind;
  std::string System;  // always empty
  std::shared_ptr<const handler::HandlerMod> Data;
  std::string Hash;

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"kind", &Self::Kind}, reflect::Field{"system", &Self::System},
                      reflect::Field{"data", &Self::Data}, reflect::Field{"hash", &Self::Hash}};
  }
};

}  // namespace spy
