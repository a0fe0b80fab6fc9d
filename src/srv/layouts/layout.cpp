/*
 * Builds the whole HTML page around a handler's content: a head whose styles and scripts depend on
 * the run environment, a top bar, a main container and a hidden search dialog. document assembles
 * these parts. Unless a request brings something of its own (dev run, import map, scripts,
 * messages, scope), it takes head, top-bar right side and search palette from Data, whose Get
 * receives a builder that renders them from an empty LayoutMod. body, main, topBar and
 * topBarContent compose the same parts without Data. Null messages, breadcrumbs and scope entries
 * are skipped throughout.
 */
#include "src/srv/layouts/layout.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/json_writer.hpp"

namespace layouts {

namespace {

using components::organisms::navbars::BreadcrumbItem;
using goc::Attr;
using goc::HTML;
using goc::Nodes;

// The page icon, the sparkler, as an SVG data URL: blanks and angle brackets percent-encoded,
// attribute values single-quoted so the URL needs no other escape.
constexpr const char* kPageIcon =
    "data:image/svg+xml,%3Csvg%20xmlns='http://www.w3.org/2000/svg'%20viewBox='0%200%2016%2016'"
    "%3E%3Ctext%20x='0'%20y='14'%3E\xF0\x9F\x8E\x87%3C/text%3E%3C/svg%3E";
// The same byte sequence as the icon's text element, drawn as the logo link's text.
constexpr const char* kSparkler = "\xF0\x9F\x8E\x87";

// The web-font service is this server: Inter with the weight axis 100 to 900 and the display
// "swap", copied from its npm package at install time. A page asks no other host for anything.
constexpr const char* kFontStylesOrigin = "/assets-kit/fonts/inter/";
// Both preconnect targets and the stylesheet share the /assets-kit/fonts/inter/ prefix.
constexpr const char* kFontFilesOrigin = "/assets-kit/fonts/inter/files/";
constexpr const char* kFontStyleSheet = "/assets-kit/fonts/inter/wght.css";

// Shared by the top-bar message and each popover row, so both render message titles alike.
constexpr const char* kMessageText = "ms-3 text-sm text-gray-700";

// How the top bar draws a message of one kind; empty names for a kind the system never makes.
struct KindLook {
  // All three fields are empty together for an unknown kind. Callers test only Icon.
  std::string Icon;
  std::string IconColor;
  std::string BorderColor;
};

// Only "success" and "failure" are mapped. Any other kind, for example "warning" or "", returns
// three empty strings.
KindLook kindLook(std::string_view kind) {
  if (kind == "success") return {"circle-check", "text-teal-500", "border-teal-500"};
  if (kind == "failure") return {"circle-xmark", "text-red-500", "border-red-500"};
  return {};
}

// The page's messages that are there: a missing entry shows nowhere.
std::vector<std::shared_ptr<message::Message>> layoutMessages(const LayoutMod& mod) {
  // Reserves for every entry, nulls included, so one allocation covers the filtered copy.
  std::vector<std::shared_ptr<message::Message>> shown;
  shown.reserve(mod.Messages.size());
  for (const auto& m : mod.Messages) {
    if (m) shown.push_back(m);
  }
  return shown;
}

// A null Ctx falls back to ctx::Background(), so the development widget always receives a context.
const ctx::Context& layoutContext(const LayoutMod& mod) {
  return mod.Ctx != nullptr ? *mod.Ctx : ctx::Background();
}

// Only a non-null entry counts, so a list holding nothing but nulls is treated like an empty one.
// This matches what layoutMessages and dataScope drop.
template <typename T>
bool anyPresent(const std::vector<std::shared_ptr<T>>& entries) {
  for (const auto& e : entries) {
    if (e) return true;
  }
  return false;
}

}  // namespace

// The content is copied into document's by-value parameter, leaving mod untouched.
HTML Layout::H(const LayoutMod& mod) const {
  return document(mod, mod.Content);
}

// Content is moved out before the call, so document must never read mod.Content, which is left
// moved-from here.
HTML Layout::H(LayoutMod&& mod) const {
  HTML content = std::move(mod.Content);
  return document(mod, std::move(content));
}

// The top bar is always built per request because its left part carries the breadcrumbs and its
// center the top message.
HTML Layout::document(const LayoutMod& mod, HTML content) const {
  const auto& c = *Kit->Component;
  // The development run marks the head with the request and shows its own widget in the top
  // bar; other runs draw those parts the same for every request.
  const bool dev = Config->IsDevEnv();
  const bool devOrTest = dev || Config->IsDevOrTestEnv();
  // A dev head carries the request's uid meta, and import maps and scripts vary by page, so those
  // cases build the head fresh. Otherwise dev-or-test and production heads differ (Tailwind
  // runtime and debug.js versus output.css), which is why there are two holders, TestHead and
  // Head.
  goc::Item headPart =
      dev || !mod.ImportMap.empty() || !mod.JsScripts.empty()
          ? goc::Item(head(mod))
          : (devOrTest ? Data.TestHead : Data.Head).Get(c, [&] { return head(LayoutMod{}); });
  // The right side is built fresh in dev or test because the debug widget uses the request
  // context, and whenever a message exists because the popover lists it. Production with no
  // message uses QuietRight.
  goc::Item right = devOrTest || anyPresent(mod.Messages)
                        ? goc::Item(topBarRightContent(mod))
                        : Data.QuietRight.Get(c, [&] { return topBarRightContent(LayoutMod{}); });
  HTML topBarPart = topBarAround(
      topBarContentOf(topBarLeftContent(mod), topBarCenterContent(mod), std::move(right)));
  // Only scope entries change the palette, through data-scope. Without a non-null entry the shared
  // rendering is used.
  goc::Item searchPart = anyPresent(mod.Scope)
                             ? goc::Item(search(mod))
                             : Data.Search.Get(c, [&] { return search(LayoutMod{}); });
  return c.H("html", Attr{{"lang", "en"}}, std::move(headPart),
             bodyOf(std::move(topBarPart), mainOf(std::move(content)), std::move(searchPart)));
}

HTML Layout::head(const LayoutMod& mod) const {
  const auto& c = *Kit->Component;
  auto script = [&c](std::string src) { return c.Ca("script", Attr{{"src", std::move(src)}}); };
  auto stylesheet = [&c](std::string href) {
    return c.Ca("link", Attr{{"href", std::move(href)}, {"rel", "stylesheet"}});
  };
  // Both flags are read separately here, so head renders the same whichever caller asks.
  const bool dev = Config->IsDevEnv();
  const bool devOrTest = Config->IsDevOrTestEnv();

  // Charset, compatibility meta, title and SVG icon always lead the head, in this order.
  Nodes items{
      c.Ca("meta", Attr{{"charset", "UTF-8"}}),
      c.Ca("meta", Attr{{"http-equiv", "X-UA-Compatible"}, {"content", "ie-edge"}}),
      c.Cv("title", {"Tavoro"}),
      c.Ca("link", Attr{{"rel", "icon"}, {"type", "image/svg+xml"}, {"href", kPageIcon}}),
  };
  // The uid meta needs both a dev run and a request context. An empty uid adds nothing.
  if (dev && mod.Ctx != nullptr) {
    const std::string uid = DevTool->GetCurrentRecord(*mod.Ctx)->Uid;
    if (!uid.empty()) {
      items.push_back(c.Ca("meta", Attr{{"name", "devt-parent-uid"}, {"content", uid}}));
    }
  }

  // Dev and test compile Tailwind classes in the browser from the play script and its config.
  // Production loads the prebuilt output.css instead.
  if (devOrTest) {
    items.push_back(script("/assets-kit/libs/tailwind_play_3_4_4.js?disableWarnings=true"));
    items.push_back(script("/assets-kit/js/tailwind_config.js"));
  } else {
    items.push_back(stylesheet("/assets-kit/css/output.css"));
  }
  items.push_back(stylesheet("/assets-kit/css/ds.css"));
  items.push_back(stylesheet("/assets-kit/css/fonts.css"));

  if (dev) items.push_back(script("/assets-kit/devt-interceptor.js"));
  // Alpine is deferred, so it runs after parsing, after the classic component scripts that follow
  // it in the head.
  items.push_back(
      c.Ca("script", Attr{{"defer", ""}, {"src", "/assets-kit/libs/alpine.3.8.1.min.js"}}));
  items.push_back(script("/assets-kit/components/organisms/tables/table.js"));
  items.push_back(script("/assets-kit/components/organisms/search/search.js"));
  items.push_back(script("/assets-kit/components/organisms/forms/form.js"));
  items.push_back(script("/assets-kit/common.js"));

  items.push_back(c.Ca("link", Attr{{"rel", "preconnect"}, {"href", kFontStylesOrigin}}));
  items.push_back(
      c.Ca("link", Attr{{"rel", "preconnect"}, {"href", kFontFilesOrigin}, {"crossorigin", ""}}));
  items.push_back(stylesheet(kFontStyleSheet));

  // Members are joined with ",\n" inside an "imports" object. For example, two members "\"a\":
  // \"/a.js\"" and "\"b\": \"/b.js\"" become one object holding both pairs. Each member must be
  // one complete key-value pair, because nothing here checks the JSON. The import map comes before
  // the page's own scripts.
  if (!mod.ImportMap.empty()) {
    std::string members;
    for (const std::string& member : mod.ImportMap) {
      if (!members.empty()) members += ",\n";
      members += member;
    }
    // The members are complete JSON supplied by code, never by a request.
    items.push_back(c.H("script", Attr{{"type", "importmap"}},
                        goc::UnsafeContent("{\n      \"imports\": {\n" + members + "\n}\n}\n")));
  }
  if (devOrTest) items.push_back(script("/assets-kit/debug.js"));
  // Each extra script follows the import map. Module sets type "module", and anything else gets
  // "text/javascript".
  for (const JsScript& js : mod.JsScripts) {
    items.push_back(c.Ca(
        "script", Attr{{"src", js.Source}, {"type", js.Module ? "module" : "text/javascript"}}));
  }
  return c.Cs("head", std::move(items));
}

// Uncached counterpart of document's body: every part is built from mod.
HTML Layout::body(const LayoutMod& mod) const {
  return bodyOf(topBar(mod), main(mod), search(mod));
}

// Body order is top bar, main, then the search dialog last.
HTML Layout::bodyOf(goc::Item topBar, HTML main, goc::Item search) const {
  return Kit->Component->H("body", Attr{{"class", "theme-light bg-gray-50"}}, std::move(topBar),
                           std::move(main), std::move(search));
}

// Copies mod.Content, unlike the rvalue H, which moves it.
HTML Layout::main(const LayoutMod& mod) const {
  return mainOf(mod.Content);
}

HTML Layout::mainOf(HTML content) const {
  return Kit->Component->H("main", Attr{{"class", "mx-auto container mb-8 mt-6"}},
                           std::move(content));
}

// --- top bar -------------------------------------------------------------------------------

HTML Layout::topBar(const LayoutMod& mod) const {
  return topBarAround(topBarContent(mod));
}

HTML Layout::topBarAround(HTML content) const {
  return Kit->Component->H("div", Attr{{"class", "bg-scale-0 text-scale-10 shadow-sm py-2"}},
                           std::move(content));
}

HTML Layout::topBarContent(const LayoutMod& mod) const {
  return topBarContentOf(topBarLeftContent(mod), topBarCenterContent(mod), topBarRightContent(mod));
}

HTML Layout::topBarContentOf(goc::Item left, goc::Item center, goc::Item right) const {
  return Kit->Component->H("div",
                           Attr{{"class", "mx-auto container flex items-center justify-between"}},
                           std::move(left), std::move(center), std::move(right));
}

// Logo on the left, then the navbar.
HTML Layout::topBarLeftContent(const LayoutMod& mod) const {
  return Kit->Component->Dcs("flex items-center", {logoContainer(), navbar(mod)});
}

HTML Layout::logoContainer() const {
  return Kit->Component->Dcs("flex items-center px-4", {LogoImg()});
}

// The logo links to /app/, while the Home breadcrumb links to /.
HTML Layout::LogoImg() const {
  return Kit->Component->Cav("a", Attr{{"class", "text-xl"}, {"href", "/app/"}}, {kSparkler});
}

// Home always comes first, followed by the page's non-null crumbs. For example, [Plants, null,
// Plant 3] yields Home, Plants, Plant 3. The reserve counts the extra Home crumb.
HTML Layout::navbar(const LayoutMod& mod) const {
  components::organisms::navbars::DualNavbarMod nav;
  nav.MenuItems = TopMenu->GetMenuItems();
  nav.BreadcrumbItems.reserve(mod.BreadcrumbItems.size() + 1);
  nav.BreadcrumbItems.push_back(
      std::make_shared<BreadcrumbItem>(BreadcrumbItem{.Label = "Home", .Link = "/"}));
  for (const auto& item : mod.BreadcrumbItems) {
    if (item) nav.BreadcrumbItems.push_back(item);
  }
  nav.OpenWhenCreated = false;
  return Kit->Organisms.Navbars.DualNavbar->H(nav);
}

// A failure outranks anything before it. [success A, failure B, failure C] returns B, [success A,
// success D] returns A, and no messages returns null.
std::shared_ptr<message::Message> Layout::topMessage(const LayoutMod& mod) const {
  const auto messages = layoutMessages(mod);
  for (const auto& m : messages) {
    if (m->Kind == "failure") return m;
  }
  return messages.empty() ? nullptr : messages.front();
}

// With no message the center is an empty HTML value, so the bar's justify-between layout keeps its
// three slots.
HTML Layout::topBarCenterContent(const LayoutMod& mod) const {
  const auto top = topMessage(mod);
  if (!top) return HTML{};
  const KindLook look = kindLook(top->Kind);
  // An unmapped kind is handed to erro::P with the kind attached, which names it wherever erro::P
  // sends it.
  if (look.Icon.empty()) {
    erro::P(erro::N("Cannot render message icon")->KV("kind", top->Kind));
  }
  const auto& c = *Kit->Component;
  Nodes items{c.Dcs("shrink-0 " + look.IconColor, {Kit->Atoms.Icons.Icon->Icon(look.Icon)}),
              c.Dcv(kMessageText, top->Title)};
  // The badge counts the others. Three present messages show " + 2", and a single message shows no
  // badge.
  if (const std::size_t count = layoutMessages(mod).size(); count > 1) {
    items.push_back(
        c.Dcv("inline-flex items-center rounded-full text-bold bg-gray-200 px-3 py-0.5 text-sm "
              "text-gray-700 ms-3",
              " + " + std::to_string(count - 1)));
  }
  // Alpine hides the box 5000 ms after it starts, fading over 500 ms. The message stays in the
  // envelope popover.
  return c.Das(Attr{{"x-data", "{ show: true }"},
                    {"x-init", "setTimeout(() => show = false, 5000)"},
                    {"x-show", "show"},
                    {"x-transition.duration.500ms", ""},
                    {"class",
                     "flex flex-row items-center border border border-gray-200 rounded-lg px-3 "
                     "py-2 " +
                         look.BorderColor}},
               std::move(items));
}

// The order is envelope popover, then the dev-or-test widget, then the user popover holding the
// logout link.
HTML Layout::topBarRightContent(const LayoutMod& mod) const {
  Nodes items{messageButton(mod)};
  if (Config->IsDevOrTestEnv()) items.push_back(debugComponent(layoutContext(mod)));
  items.push_back(Kit->Molecules.Popovers.Popover->GhostlyIconPopover("user", logoutLink()));
  return Kit->Component->Dcs("flex flex-row space-x-2 items-center", std::move(items));
}

HTML Layout::messageButton(const LayoutMod& mod) const {
  return Kit->Molecules.Popovers.Popover->GhostlyIconPopover("envelope-open",
                                                             messageButtonBody(mod));
}

// Lists every present message in mod order, unlike the center, which shows only the chosen one.
HTML Layout::messageButtonBody(const LayoutMod& mod) const {
  const auto messages = layoutMessages(mod);
  if (messages.empty()) return Kit->Component->Dcv("w-72", "No message");
  Nodes rows;
  rows.reserve(messages.size());
  for (const auto& m : messages) rows.push_back(renderMessage(*m));
  return Kit->Component->Dcs("flex flex-col space-y-2 w-72", std::move(rows));
}

HTML Layout::renderMessage(const message::Message& message) const {
  // An unknown kind leaves the icon name empty, which the kit refuses.
  const KindLook look = kindLook(message.Kind);
  return messageElement(message, look.Icon, look.IconColor);
}

// The icon name and color arrive already chosen, so this element does not consult kindLook.
HTML Layout::messageElement(const message::Message& message, const std::string& icon,
                            const std::string& iconColor) const {
  const auto& c = *Kit->Component;
  return c.Dcs("flex max-w-xs px-3 py-2",
               {c.Dcs("shrink-0 " + iconColor, {Kit->Atoms.Icons.Icon->Icon(icon)}),
                c.Dcv(kMessageText, message.Title)});
}

HTML Layout::logoutLink() const {
  return Kit->Component->Cav("a", Attr{{"href", "/auth/logout"}}, {"Logout"});
}

// --- development widget --------------------------------------------------------------------

HTML Layout::debugLink(const ctx::Context& c) const {
  return Kit->Atoms.Buttons.Button->TertiaryIconLink("code", DevTool->GetUrlForLogReport(c));
}

// The inner div starts debug() with the dev tool's binding port and calls connect on init. The
// outer div opens the hover menu while the pointer is over it.
HTML Layout::debugComponent(const ctx::Context& c) const {
  const auto& k = *Kit->Component;
  HTML connection = k.Cas("div",
                          Attr{{"class", "flex flex-row space-x-1 items-center testy"},
                               {"x-cloak", ""},
                               {"x-init", "connect"},
                               {"x-data", "debug('" + DevTool->GetBindingPort() + "')"}},
                          {debugLink(c), lostConnectionIndicator()});
  return k.Cas("div",
               Attr{{"class", "relative"},
                    {"x-data", "{ showMenu: false }"},
                    {"@mouseenter", "showMenu = true"},
                    {"@mouseleave", "showMenu = false"}},
               {std::move(connection), debugHoverMenu(c)});
}

HTML Layout::lostConnectionIndicator() const {
  const auto& c = *Kit->Component;
  return c.Ti("showIndicator",
              c.Dcs("relative flex h-3 w-3",
                    {c.Dc("animate-ping absolute inline-flex h-full w-full rounded-full "
                          "bg-gray-400 opacity-75"),
                     c.Dc("relative inline-flex rounded-full h-3 w-3 bg-gray-500")}));
}

// Starts from the popover panel's transition attributes, then sets its own x-show and class.
HTML Layout::debugHoverMenu(const ctx::Context& c) const {
  Attr menu = components::molecules::popovers::PopoverCmp::PanelTransitions();
  menu.Set("x-show", "showMenu");
  menu.Set("class",
           "absolute top-0 right-0 mt-8 bg-white border border-gray-200 rounded-lg shadow-lg z-50 "
           "min-w-48");
  return Kit->Component->Das(std::move(menu), {debugMenuContent(c)});
}

// All three report items share one report URL. The IDE and Dremlo items append their flag with "&"
// as an extra query parameter.
HTML Layout::debugMenuContent(const ctx::Context& c) const {
  const std::string report = DevTool->GetUrlForLogReport(c);
  return Kit->Component->Dcs(
      "flex flex-col p-2",
      {debugMenuItem("Quick Debug", report, "code"),
       debugMenuItem("Open in IDE", report + "&open_ide=true", "book-open"),
       debugMenuItem("Open in Dremlo", report + "&open_dremlo=true", "book-atlas"),
       debugMenuItem("Task from Here", DevTool->GetUrlForTaskCreator(c), "circle")});
}

HTML Layout::debugMenuItem(const std::string& label, const std::string& link,
                           const std::string& icon) const {
  const auto& c = *Kit->Component;
  return c.Cas("a",
               Attr{{"class",
                     "flex items-center space-x-2 px-3 py-2 text-sm text-gray-700 "
                     "hover:bg-gray-100 rounded-md cursor-pointer"},
                    {"target", "_blank"},
                    {"href", link}},
               {Kit->Atoms.Icons.Icon->Icon(icon), c.Cv("span", {label})});
}

// --- search palette ------------------------------------------------------------------------

HTML Layout::search(const LayoutMod& mod) const {
  // The dialog starts hidden. The ids beginning with _search-search are the names the client side
  // has to find.
  return Kit->Component->Das(Attr{{"class", "relative z-10 hidden"},
                                  {"role", "dialog"},
                                  {"aria-modal", "true"},
                                  {"id", "_search-search"}},
                             {fadedBackground(), modalContainer(mod)});
}

HTML Layout::fadedBackground() const {
  return Kit->Component->Dc("fixed inset-0 bg-gray-500 bg-opacity-75 transition-opacity");
}

HTML Layout::modalContainer(const LayoutMod& mod) const {
  return Kit->Component->Dcs("fixed inset-0 z-10 w-screen overflow-y-auto", {modalOuter(mod)});
}

HTML Layout::modalOuter(const LayoutMod& mod) const {
  return Kit->Component->Dcs(
      "flex min-h-full items-end justify-center p-4 text-center sm:items-center sm:p-0",
      {modal(mod)});
}

HTML Layout::modal(const LayoutMod& mod) const {
  return Kit->Component->Dcs(
      "relative transform overflow-hidden mx-auto container mb-8 rounded-lg bg-white text-left "
      "shadow-xl transition-all sm:my-8 sm:w-full sm:max-w-lg",
      {modalContent(mod)});
}

HTML Layout::modalContent(const LayoutMod& mod) const {
  // The fixed 600 px height keeps the dialog from resizing as results change. data-scope carries
  // the JSON from dataScope.
  return Kit->Component->Das(Attr{{"style", "height: 600px;"},
                                  {"id", "_search-search-component"},
                                  {"x-data", "search()"},
                                  {"data-scope", dataScope(mod)}},
                             {searchInput(), searchKinds(), results()});
}

HTML Layout::searchInput() const {
  // Escape, enter, arrows and tab are prevented before the handler, so the browser's default for
  // each key (such as focus moving on tab) does not run.
  return Kit->Component->Ca("input", Attr{{"type", "text"},
                                          {"id", "_search-search-input"},
                                          {"class", "w-full focus:outline-none p-4 border-b"},
                                          {"placeholder", "Search or type a command"},
                                          {"x-model", "search"},
                                          {"@keyup", "doSearch"},
                                          {"@keydown.escape.prevent", "close"},
                                          {"@keydown.enter.prevent", "chooseCurrent"},
                                          {"@keydown.down.prevent", "cursorDown"},
                                          {"@keydown.up.prevent", "cursorUp"},
                                          {"@keydown.tab.prevent", "nextSearchKind"}});
}

HTML Layout::searchKinds() const {
  const auto& c = *Kit->Component;
  return c.Dcs("flex flex-row border-b space-x-1 p-2",
               {c.Tf("searchKind in searchKinds", searchKind())});
}

HTML Layout::searchKind() const {
  // The pill of the current kind gets bg-gray-100 by comparing keys with currentKind().
  return Kit->Component->Das(
      Attr{{"class", "flex flex-row space-x-1 rounded-full border px-2"},
           {":class", "searchKind.key === currentKind().key ? 'bg-gray-100' : ''"}},
      {searchKindText()});
}

HTML Layout::searchKindText() const {
  return Kit->Component->Das(Attr{{"x-text", "searchKind.text"}}, {});
}

HTML Layout::results() const {
  const auto& c = *Kit->Component;
  return c.Tf("result in results", c.Dcs("flex flex-col space-y-4", {result()}));
}

HTML Layout::result() const {
  // A selected result gets the gray background, and a click calls chooseCurrent(), as enter does.
  return Kit->Component->Cas(
      "a",
      Attr{{"class",
            "hover:bg-gray-100 m-1 px-3 py-1 flex flex-row space-x-1 rounded cursor-pointer"},
           {":class", "result.Selected ? 'bg-gray-100' : ''"},
           {"@click", "chooseCurrent()"}},
      {text()});
}

HTML Layout::text() const {
  // x-html inserts result.Html as markup, not text.
  return Kit->Component->Das(Attr{{"x-html", "result.Html"}}, {});
}

// Writes one object per non-null entry, with commas only between written objects. [{plant, 3},
// null] gives [{"name": "plant", "value": "3"}], and an empty or all-null scope gives [].
std::string Layout::dataScope(const LayoutMod& mod) const {
  jsoner::JsonWriter w;
  w.Punct('[');
  bool first = true;
  for (const auto& item : mod.Scope) {
    if (!item) continue;
    if (!first) w.Punct(',');
    first = false;
    w.Out() += "{\"name\": ";
    w.String(item->Name);
    w.Out() += ", \"value\": ";
    w.String(item->Value);
    w.Punct('}');
  }
  w.Punct(']');
  return w.Take();
}

}  // namespace layouts
