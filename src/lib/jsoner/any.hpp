#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "src/lib/jsoner/codec.hpp"

namespace jsoner {

// Any value the writer can write, held by value behind one shared handle: the element type of
// mixed maps (an answer assembled from parts) and of record fields that hold "any value".
// Empty means null. Write-only: JSON is never read into an Any.
class Any {
 public:
  Any() = default;
  Any(std::nullptr_t) {}  // NOLINT: null converts implicitly, as any other value does
  template <class T>
  requires(!std::same_as<std::decay_t<T>, Any>) Any(T&& v)  // NOLINT
      : held_(std::make_shared<const Model<std::decay_t<T>>>(std::forward<T>(v))) {}

  bool IsNull() const { return held_ == nullptr; }
  void Write(JsonWriter& w) const {
    if (held_) {
      held_->write(w);
    } else {
      w.Null();
    }
  }

 private:
  struct Concept {
    virtual ~Concept() = default;
    virtual void write(JsonWriter& w) const = 0;
  };
  template <class T>
  struct Model : Concept {
    template <class U>
    explicit Model(U&& u) : value(std::forward<U>(u)) {}
    void write(JsonWriter& w) const override { Codec<T>::Write(w, value); }
    T value;
  };
  std::shared_ptr<const Concept> held_;
};

template <>
struct Codec<Any> {
  static void Write(JsonWriter& w, const Any& v) { v.Write(w); }
};

}  // namespace jsoner
