/*
 * Implements the page routes' shared answering steps. RenderView folds the action's messages and
 * the session flashes together through CombineMessages before the view runs, writes the page, and
 * in the development environment also publishes the rendered tree to the shared debugging state.
 * Redirect chooses its target from the request, checking each candidate with IsLocalPath. The
 * flash functions read and write the session, so they need the session middleware to have run
 * earlier.
 */
#include "src/lib/route/app_route.hpp"

#include <mutex>
#include <string_view>
#include <utility>

#include "ornavo/goc/render.hpp"
#include "ornavo/goc_debug/debugging.hpp"
#include "src/lib/lib/lib.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/flash/flash.hpp"
#include "src/lib/route/local_path.hpp"
#include "src/lib/validator/validator.hpp"

namespace route {

namespace {

constexpr std::string_view kDoctype = "<!DOCTYPE html>\n";
constexpr std::string_view kHtmlType = "text/html; charset=utf-8";

}  // namespace

void AppRoute::RenderView(engine::Context& c, const View& view, out_extra::OutExtra& extra) const {
  // This must come before view() runs, because the view reads extra.Messages and so only sees the
  // flashes that are already in it.
  extra.Messages = CombineMessages(c, extra.Messages);
  const goc::HTML tree = view();
  std::string body = c.SpareBody();
  // The doctype is written over the start of the buffer that SpareBody gives, or into it when that
  // buffer is shorter. The tree is then rendered from kDoctype.size() on, so the doctype stays in
  // front of it.
  body.replace(0, kDoctype.size(), kDoctype);
  goc::RenderOver(body, kDoctype.size(), tree);
  c.Data(200, kHtmlType, std::move(body));
  // This runs only after the answer has been handed over, so the page that is sent never waits on
  // the debugging export.
  if (Config->IsDevEnv()) keepDebugTree(tree);
}

void AppRoute::keepDebugTree(const goc::HTML& tree) const {
  // Exported before the lock is taken: only the swap needs it.
  auto debugging = std::make_shared<const goc_debug::Debugging>(goc_debug::ExportDebug(tree));
  auto& store = *DevTool->Data.State;
  std::lock_guard lock(store.Lock);
  // The debugging state is replaced by swapping one shared pointer to const. A reader that already
  // holds the previous export keeps a valid copy of it.
  store.GocDebug = std::move(debugging);
}

Messages AppRoute::CombineMessages(engine::Context& c, const Messages& messages) const {
  Messages combined;
  combined.reserve(messages.size());
  for (const auto& m : messages) {
    // Null entries are dropped. Each message is copied into a new object, so changes made for this
    // page do not reach the caller's list.
    if (m) combined.push_back(std::make_shared<message::Message>(*m));
  }
  for (auto& flash : flash::Take(c)) combined.push_back(std::move(flash));
  return combined;
}

void AppRoute::SaveMessagesIntoSession(engine::Context& c, const Messages& messages) const {
  flash::Keep(c, messages);
}

void AppRoute::Redirect(engine::Context& c, const out_extra::OutExtra* extra,
                        const std::string& location) const {
  std::string target = location;
  // For example, "?redirect=/gardens" gives "/gardens", while "?redirect=//x" is refused and the
  // next source is tried.
  if (std::string query = c.Query("redirect"); IsLocalPath(query)) {
    target = std::move(query);
  } else if (std::string posted = c.PostForm("_redirect"); IsLocalPath(posted)) {
    target = std::move(posted);
  } else if (extra != nullptr && extra->Op) {
    // The operation's Id is read under the operation's own mutex.
    std::lock_guard lock(extra->Op->mu);
    target = "/display-op?id=" + extra->Op->Id;
  }
  c.Redirect(302, target);
}

void AppRoute::PopulateInContext(const engine::Context& c, in_context::InContext& inContext) const {
  inContext.Location = c.RequestURI();
}

std::string AppRoute::GetId(const engine::Context& c) const {
  return c.Query("id");
}

bool AppRoute::CanRenderView(const fault::ErrorPtr& err) const {
  const auto own = erro::As(err);
  return own != nullptr && own->Kind == validator::kInvalidFormKind;
}

void AppRoute::RenderError(engine::Context&, const fault::ErrorPtr& err) const {
  lib::Poe(err);
}

}  // namespace route
