#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "src/lib/handler/handler_mod.hpp"
#include "src/lib/jsoner/fields.hpp"

namespace spy {

// One reported write: its kind ("lib:handler:create", ...), the write itself and its hash.
struct Record {
  std::string Kind;
  std::string System;  // always empty
  std::shared_ptr<const handler::HandlerMod> Data;
  std::string Hash;

  static constexpr auto fields() {
    return std::tuple{jsoner::F("kind", &Record::Kind), jsoner::F("system", &Record::System),
                      jsoner::F("data", &Record::Data), jsoner::F("hash", &Record::Hash)};
  }
};

}  // namespace spy
