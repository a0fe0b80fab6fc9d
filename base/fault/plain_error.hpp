#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/fault/error_value.hpp"

namespace fault {

// An error value that is only a text (container wiring failures, platform failures, Panic).
class PlainError : public ErrorValue {
 public:
  explicit PlainError(std::string text) : text_(std::move(text)) {}
  std::string Error() const override { return text_; }

 private:
  std::string text_;
};

inline ErrorPtr NewPlain(std::string text) { return std::make_shared<PlainError>(std::move(text)); }

}  // namespace fault
