#pragma once

#include "src/lib/ctx/context.hpp"
#include "src/lib/out_extra/out_extra.hpp"
#include "src/srv/layouts/layout_mod.hpp"

namespace html_views {

// The layout input every view starts from: the action's messages (flashes merged in by the
// route) and search scope, and the request, as they are; no breadcrumb, no content yet.
layouts::LayoutMod PageMod(const out_extra::OutExtra& extra, const ctx::Context* c);

}  // namespace html_views
