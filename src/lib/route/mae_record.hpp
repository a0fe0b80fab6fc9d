#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace route {

// An action record (input or output) as the routing layer sees it: any record kind, held by
// reference, with its type kept so the development records can name it. Empty means none.
class MaeRecord {
 public:
  MaeRecord() = default;
  // Implicit, so a route can answer {in, out} with its own records.
  template <class T>
  MaeRecord(std::shared_ptr<T> record)
      : value_(std::move(record)), type_(value_ ? &typeid(T) : nullptr) {}

  bool HasValue() const { return value_ != nullptr; }
  // The record's own type; nullptr when empty.
  const std::type_info* Type() const { return type_; }
  // The record when it is a T, else nullptr.
  template <class T>
  std::shared_ptr<const T> As() const {
    if (type_ == nullptr || *type_ != typeid(T)) return nullptr;
    return std::static_pointer_cast<const T>(value_);
  }

 private:
  std::shared_ptr<const void> value_;
  const std::type_info* type_ = nullptr;
};

using MaeIn = MaeRecord;
using MaeOut = MaeRecord;

}  // namespace route
