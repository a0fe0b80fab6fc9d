#pragma once

#include <exception>
#include <string>
#include <utility>

#include "base/fault/error_value.hpp"

namespace fault {

// The one family of raised values. What is raised is either an error value (the system's
// chained error or a plain error value) or a bare text; one catch takes them all and the
// recovery layers tell them apart with IsError and Err.
class Raised : public std::exception {
 public:
  explicit Raised(ErrorPtr err) : err_(std::move(err)), text_(err_ ? err_->Error() : "<nil>") {}
  explicit Raised(std::string bareText) : text_(std::move(bareText)) {}

  bool IsError() const noexcept { return err_ != nullptr; }
  // The raised error value, unchanged; empty for a bare text.
  const ErrorPtr& Err() const noexcept { return err_; }
  // The error's text form, or the bare text.
  const std::string& Text() const noexcept { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  ErrorPtr err_;
  std::string text_;
};

}  // namespace fault
