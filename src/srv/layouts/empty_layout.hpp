#pragma once

#include <memory>

#include "ornavo/goc/html.hpp"
#include "src/lib/config/config.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/reflect/fields.hpp"

namespace layouts {

// The bare page frame: the common head and a body that the caller builds whole (the login,
// operation and error pages).
struct EmptyLayout : page_frame::BareFrame {
  std::shared_ptr<config::Config> Config;

  goc::HTML H(goc::HTML body) const override;

  TAVORO_FIELDS(Config)
};

}  // namespace layouts
