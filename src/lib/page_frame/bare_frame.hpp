#pragma once

#include "ornavo/goc/html.hpp"

namespace page_frame {

// The bare document frame: the common head around a body the caller builds whole. The
// framework's own pages (the error page) are drawn in it; the application supplies it.
class BareFrame {
 public:
  virtual ~BareFrame() = default;
  // The whole document: the head, then body unchanged.
  virtual goc::HTML H(goc::HTML body) const = 0;
};

}  // namespace page_frame
