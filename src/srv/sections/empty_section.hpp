#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/reflect/fields.hpp"

namespace sections {

// The place of a part of a tool page that shows nothing yet: an empty "section", so the page
// keeps its shape until the part is written.
struct EmptySection {
  std::shared_ptr<kit::Kit> Kit;

  TAVORO_FIELDS(Kit)

  template <class Out>
  goc::HTML H(const Out& /*out*/) const {
    return Kit->Component->C("section");
  }
};

}  // namespace sections
