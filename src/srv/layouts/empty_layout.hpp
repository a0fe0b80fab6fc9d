#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/lib/kit/kit.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/srv/layouts/layout.hpp"

namespace layouts {

// The bare page frame: the head of the page layout and a body that the caller builds whole
// (the login, operation and error pages).
struct EmptyLayout : page_frame::BareFrame {
  std::shared_ptr<kit::Kit> Kit;
  std::shared_ptr<layouts::Layout> Layout;

  goc::HTML H(goc::HTML body) const override;

  TAVORO_FIELDS(Kit, Layout)
};

}  // namespace layouts
