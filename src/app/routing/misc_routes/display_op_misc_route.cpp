/*
 * Serves the waiting page of one stored operation. The requested id is checked before the lookup,
 * and the stored operation's id and title are then copied under its lock. The stored id is checked
 * as well, because that is the value written into the poll script. The page holds the title, three
 * bouncing dots styled by an inline stylesheet, and the script. A rejected id or an unknown
 * operation answers a plain-text 404.
 */
#include "src/app/routing/misc_routes/display_op_misc_route.hpp"

#include <algorithm>
#include <mutex>
#include <string_view>

#include "src/app/routing/misc_routes/bare_page.hpp"
#include "ornavo/goc_utils/goc_utils.hpp"

namespace misc_routes {

namespace {

// The browser polls the operation every 100 ms until it is done, then follows its redirect.
constexpr std::string_view kPollScript = R"(<script>
  async function pollOperation() {
    try {
      const response = await fetch("/follow-op?id=__ID__", {credentials: "same-origin"});
      const status = await response.json();
      if (!status.completed) {
        setTimeout(pollOperation, 100);
      } else if (status.redirect) {
        window.location = status.redirect;
      }
    } catch (error) {
      console.error("Error polling operation status:", error);
    }
  }
  document.addEventListener("DOMContentLoaded", () => pollOperation());
</script>)";

// Each dot rises 10px and falls back every 0.6s; the second and third start 0.1s and 0.2s later,
// which gives the wave.
constexpr std::string_view kDotsStyle = R"(
@keyframes bounce {
  0%, 100% { transform: translateY(0); }
  50% { transform: translateY(-10px); }
}
.spinner-dot {
  width: 12px;
  height: 12px;
  background-color: #3B82F6;
  border-radius: 50%;
  animation: bounce 0.6s infinite alternate;
}
.spinner-dot:nth-child(2) { animation-delay: 0.1s; }
.spinner-dot:nth-child(3) { animation-delay: 0.2s; }
)";

// The id goes into the script as it is: only ids that cannot leave the string are taken.
bool isPlainOpId(std::string_view id) {
  // An empty id fails; for example "op-42" passes, while any space, quote, slash or byte outside
  // ASCII letters and digits fails.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '-';
  });
}

std::string pollScript(const std::string& id) {
  std::string script(kPollScript);
  // The placeholder must stay in kPollScript: if find returned npos, replace would throw
  // std::out_of_range; only its first occurrence is replaced.
  script.replace(script.find("__ID__"), std::string_view("__ID__").size(), id);
  return script;
}

}  // namespace

void DisplayOpMiscRoute::Act(engine::Context& c) const {
  const std::string requested = c.Query("id");
  // Ids that fail the check are never looked up and answer exactly like an unknown one.
  const auto operation = isPlainOpId(requested) ? OpStore->GetOp(requested) : nullptr;
  if (!operation) {
    c.String(404, "operation not found");
    return;
  }
  std::string id, title;
  {
    // The lock is held only to copy the two strings; rendering runs without it.
    std::lock_guard lock(operation->mu);
    id = operation->Id;
    title = operation->Title;
  }
  // The stored id, not the requested one, goes into the script, so it must pass the same check.
  if (!isPlainOpId(id)) {
    c.String(404, "operation not found");
    return;
  }
  RenderBarePage(*AppRoute, *EmptyLayout, c,
                 goc::Nodes{loadingAnimation(title),
                            goc_utils::ExpHtml(pollScript(id))});
}

// Puts the title in a paragraph above the dots, with the stylesheet inline in the same block.
goc::HTML DisplayOpMiscRoute::loadingAnimation(const std::string& title) const {
  const auto& component = *Kit->Component;
  return goc::H(
      "div", goc::Attr{{"class", "flex items-center justify-center space-x-2 mt-8"}},
      goc::H("style", std::string(kDotsStyle)),
      component.H("div", goc::Attr{{"class", "flex flex-col space-y-8 items-center"}},
                  goc::H("p", goc::Attr{{"class", "text-lg text-gray-700"}}, title), animation()));
}

// The three dots must stay siblings in one row, because the stylesheet's nth-child delays count
// their positions.
goc::HTML DisplayOpMiscRoute::animation() const {
  const auto dot = [] { return goc::H("div", goc::Attr{{"class", "spinner-dot"}}); };
  return Kit->Component->H("div", goc::Attr{{"class", "flex flex-row space-x-1"}}, dot(), dot(),
                           dot());
}

}  // namespace misc_routes
