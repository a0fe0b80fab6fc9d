#pragma once

#include <string>
#include <string_view>

namespace filter {

// A filter that a list page allows: its key is both the URL key and the column it filters.
class Filter {
 public:
  virtual ~Filter() = default;
  virtual std::string GetKey() const = 0;
  // The kind's own name ("StringFilter"), for failures and for the kit's filter choices.
  virtual std::string_view TypeName() const = 0;
};

}  // namespace filter
