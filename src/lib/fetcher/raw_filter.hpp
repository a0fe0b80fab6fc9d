#pragma once

#include <string>

#include "src/lib/reflect/fields.hpp"

namespace fetcher {

// One filter as read from the URL, before it is checked against the filters a read allows.
struct RawFilter {
  std::string Type;
  std::string Key;
  std::string Operation;
  std::string Value;

  TAVORO_FIELDS(Type, Key, Operation, Value)
};

}  // namespace fetcher
