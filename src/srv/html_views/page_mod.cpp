/*
 * Starts a layout input from an action's messages, its scope and the request context pointer.
 */
#include "src/srv/html_views/page_mod.hpp"

namespace html_views {

layouts::LayoutMod PageMod(const out_extra::OutExtra& extra, const ctx::Context* c) {
  layouts::LayoutMod mod;
  mod.Messages = extra.Messages;
  mod.Scope = extra.Scope;
  mod.Ctx = c;
  return mod;
}

}  // namespace html_views
