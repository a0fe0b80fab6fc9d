#pragma once

#include "ornavo/goc/html.hpp"
#include "src/lib/engine/context.hpp"
#include "src/lib/page_frame/bare_frame.hpp"
#include "src/lib/route/app_route.hpp"

namespace misc_routes {

// Answers a page of the bare layout whose centred column holds the contents: the login and
// operation pages. They show no messages, yet rendering takes the pending flashes.
void RenderBarePage(const route::AppRoute& app, const page_frame::BareFrame& layout,
                    engine::Context& c, goc::Nodes contents);

}  // namespace misc_routes
