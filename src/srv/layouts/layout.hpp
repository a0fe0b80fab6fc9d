#pragma once

#include "src/lib/page_frame/page_layout.hpp"

namespace layouts {

// The page layout of the application pages. The page routes hand it to their views through
// their shared route base; the frame it draws is built by its own operations.
struct Layout : page_frame::PageLayout {};

}  // namespace layouts
