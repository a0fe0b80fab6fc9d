#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/lib/jsoner/any.hpp"
#include "src/lib/jsoner/encode.hpp"
#include "src/lib/jsoner/raw_json.hpp"

namespace json_views {

// An API answer being assembled: values by key, written with the keys in byte order. Parts that
// are JSON text already (an entity from its serializer) go in raw; the final encoding validates
// and compacts them.
struct Answer {
  std::map<std::string, jsoner::Any> Values;

  void Raw(const std::string& key, std::string json) { Values[key] = jsoner::RawJson{std::move(json)}; }
  // The value encoded on its own and put in raw; false with the encoder's failure kept.
  template <class T>
  bool Encoded(const std::string& key, const T& value, fault::ErrorPtr& failure) {
    auto [json, err] = jsoner::TryEncode(value);
    if (err) {
      failure = err;
      return false;
    }
    Raw(key, std::move(json));
    return true;
  }
  std::pair<std::string, fault::ErrorPtr> Bytes() const { return jsoner::TryEncode(Values); }
};

}  // namespace json_views
