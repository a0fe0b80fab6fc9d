#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/fault/error_value.hpp"
#include "base/fault/raised.hpp"
#include "src/lib/error/kvt.hpp"
#include "src/lib/error/stack_frame.hpp"
#include "src/lib/error/to_text.hpp"

namespace erro {

namespace detail {
// The error interface's one operation bears the type's own name, which C++ keeps for
// constructors inside the type; it is answered here and forwarded to Error::String.
class Textual : public fault::ErrorValue {
 public:
  std::string Error() const final { return TextForm(); }

 protected:
  virtual std::string TextForm() const = 0;
};
}  // namespace detail

class Error;
using ErrorPtr = std::shared_ptr<Error>;

// The chained error of the whole system. Made on the heap by N, NK or W and passed around as
// ErrorPtr; raised with P (or lib::Poe) as a fault::Raised that carries this very value.
class Error : public detail::Textual, public std::enable_shared_from_this<Error> {
 public:
  std::string Kind;
  std::string Text;
  fault::ErrorPtr Prev;
  std::vector<erro::KVT> Kvts;
  erro::Stack Stack;
  FramePtr Frame;

  // The multi-line report that walks the whole chain (the same as Error() of the interface).
  std::string String() const { return TextForm(); }

  // Appends a detail; the value is a text, a signed integer or a boolean, anything else
  // raises the bare text "Cannot cast to string the value of the key: <key>".
  template <typename V>
  ErrorPtr KV(const std::string& key, const V& value) {
    return add(key, castToString(value, key), {});
  }
  template <typename V>
  ErrorPtr KVT(const std::string& key, const V& value, std::vector<std::string> tags) {
    return add(key, castToString(value, key), std::move(tags));
  }

 protected:
  std::string TextForm() const override;

 private:
  template <typename V>
  static std::string castToString(const V& value, const std::string& key) {
    auto text = ToText(value);
    if (!text) failCast(key);
    return std::move(*text);
  }
  [[noreturn]] static void failCast(const std::string& key);
  ErrorPtr add(std::string key, std::string value, std::vector<std::string> tags);
};

ErrorPtr N(std::string text, std::source_location where = std::source_location::current());
ErrorPtr NK(std::string text, std::string kind,
            std::source_location where = std::source_location::current());
ErrorPtr W(std::string text, fault::ErrorPtr prev,
           std::source_location where = std::source_location::current());

// The error inside a raised value when it is the system's Error, else empty.
std::shared_ptr<const Error> As(const fault::ErrorPtr& err);

// Raises the value unchanged: an error value travels as itself, a text as a bare text.
template <typename T>
[[noreturn]] void P(T&& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_convertible_v<V, fault::ErrorPtr>) {
    throw fault::Raised(fault::ErrorPtr(std::forward<T>(value)));
  } else {
    static_assert(std::is_convertible_v<V, std::string>, "P raises error values and texts");
    throw fault::Raised(std::string(std::forward<T>(value)));
  }
}

}  // namespace erro
