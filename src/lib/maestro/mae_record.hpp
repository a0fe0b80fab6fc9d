#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "src/lib/reflect/type_name.hpp"

namespace maestro {

// An action input or output record as the framework sees it: held by reference and never
// looked into, except for its type name (the development record shows which action ran) and a
// checked way back to the record for code that knows its kind.
class MaeRecord {
 public:
  MaeRecord() = default;
  template <class T>
  MaeRecord(std::shared_ptr<T> record)  // NOLINT: any record converts, as into an interface
      : record_(std::move(record)), type_(&typeid(T)), typeName_(reflect::TypeName<T>()) {}

  bool Empty() const { return record_ == nullptr; }
  // The qualified type name ("maes::CreateGardenMaeIn"); empty for no record.
  std::string_view TypeName() const { return record_ ? typeName_ : std::string_view(); }
  // The record when it is a T, else nullptr.
  template <class T>
  std::shared_ptr<T> As() const {
    if (!record_ || *type_ != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(record_);
  }

 private:
  std::shared_ptr<void> record_;
  const std::type_info* type_ = nullptr;
  std::string_view typeName_;
};

using MaeIn = MaeRecord;
using MaeOut = MaeRecord;

}  // namespace maestro
