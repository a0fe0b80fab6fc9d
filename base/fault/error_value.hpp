#pragma once

#include <memory>
#include <string>

namespace fault {

// An error value: anything that can say what went wrong. The system's chained error and the
// plain error values below both are one; a missing error is an empty ErrorPtr.
class ErrorValue {
 public:
  virtual ~ErrorValue() = default;
  virtual std::string Error() const = 0;
};

using ErrorPtr = std::shared_ptr<const ErrorValue>;

}  // namespace fault
