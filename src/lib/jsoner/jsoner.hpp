#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/fault/error_value.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace jsoner {

// The JSON service: the codec of encode.hpp with its failures wrapped in the system's Error.
class Jsoner {
 public:
  // The compact JSON of v, or an Error "Cannot marshal" wrapping the writer's failure.
  template <class T>
  std::pair<std::string, fault::ErrorPtr> Marshal(const T& v) const {
    auto [json, err] = TryEncode(v);
    if (err) return {std::string(), erro::W("Cannot marshal", err)};
    return {std::move(json), nullptr};
  }

  // Raises an Error "Cannot marshal json" wrapping the error of Marshal.
  template <class T>
  std::string MustMarshal(const T& v) const {
    auto [json, err] = Marshal(v);
    if (err) erro::P(erro::W("Cannot marshal json", err));
    return std::move(json);
  }

  // Reads data into the record or map v, or answers an Error "Cannot unmarshal" wrapping the
  // decoder's failure.
  template <class T>
  fault::ErrorPtr Unmarshal(std::string_view data, T& v) const {
    if (auto err = TryDecode(data, v)) return erro::W("Cannot unmarshal", err);
    return nullptr;
  }

  // Raises an Error "Cannot unmarshal" (", as no data is passed" added for empty data) wrapping
  // the error of Unmarshal, with the details "data" (its first 1000 bytes) and "empty_data".
  template <class T>
  void MustUnmarshal(std::string_view data, T& v) const {
    if (auto err = Unmarshal(data, v)) failUnmarshal(data, err);
  }

 private:
  [[noreturn]] static void failUnmarshal(std::string_view data, const fault::ErrorPtr& err);
};

}  // namespace jsoner
