/*
 * Renders the developer error page as an HTML node tree: a red banner with the error and the
 * messages it wraps, then six tabs (error chain, stack traces, request logs, dev-tool record, HTTP
 * details, routing). Every panel is built on the server, and the browser switches between them
 * through x-data, x-show and x-on attributes. H builds the panels and their buttons in kTabs
 * order. The chain and stack views use frame, extractCode and openInIdeButton, which read source
 * files through Config and post to the DevTool's open-file action. When a piece of the mod is
 * missing (no Err2, no Ctx, no Logger or DevTool, empty maps), the page shows a grey note or
 * leaves the section out.
 */
#include "src/lib/special_views/error_view.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ornavo/goc_utils/goc_utils.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/engine/ascii_lower.hpp"

namespace special_views {

namespace {

using goc::Attr;
using goc_utils::Cas;
using goc_utils::Ccs;
using goc_utils::Ccv;
using goc_utils::Dcs;
using goc_utils::Dcv;
using Nodes = std::vector<goc::HTML>;

constexpr const char* kLabel =
    "text-base font-medium text-neutral-400 bg-neutral-700 border border-neutral-600 rounded "
    "px-2 py-1";
constexpr const char* kSmallButton =
    "px-3 py-2 text-xs font-medium text-neutral-300 bg-neutral-700 hover:bg-neutral-600 border "
    "border-neutral-600 hover:border-neutral-500 rounded transition-colors";
constexpr const char* kPanelBox = "bg-neutral-800 border border-neutral-600 rounded-lg p-6";
constexpr const char* kPanelTitle = "text-lg font-semibold text-white mb-4";
constexpr const char* kEmptyNote = "text-neutral-400 text-center py-8";
// The line of a code excerpt where the frame points begins with a figure space.
constexpr std::string_view kMark = "\u2007";
// Log values longer than this are shown cut to their first 100 bytes, followed by a "..." badge
// that expands them on click. A 150-byte value, for example, shows 100 bytes until it is clicked.
constexpr std::size_t kFoldedBytes = 100;

struct Tab {
  const char* key;
  const char* label;
};
// The order sets both the button order and the panel order. The first key, "error", is the tab
// that H's x-data opens first.
constexpr std::array<Tab, 6> kTabs{{{"error", "Error"},
                                    {"stack", "Stack Trace"},
                                    {"logs", "Logs"},
                                    {"record", "Record"},
                                    {"http", "HTTP"},
                                    {"routing", "Routing"}}};

// {"a","b"} becomes "[a|b]", and an empty list becomes "[]"; callers skip empty tag lists.
std::string joinTags(const std::vector<std::string>& tags) {
  std::string out = "[";
  for (std::size_t i = 0; i < tags.size(); ++i) out += (i ? "|" : "") + tags[i];
  return out + "]";
}

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return text;
}

// The path without the root directory and its slash; a path outside the root stays whole.
std::string withoutRoot(const std::string& path, const std::string& root) {
  const std::string prefix = root + "/";
  return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

// ---- banner and the error chain ----------------------------------------------------------

// The messages of the errors the top error wraps: own errors go on to what they wrap, a foreign
// error ends the walk.
std::vector<std::string> collectPrevErrorTexts(const erro::Error& top) {
  std::vector<std::string> out;
  fault::ErrorPtr level = top.Prev;
  while (level) {
    const auto own = erro::As(level);
    // A foreign error adds only its Error() text, because its own wrapped errors cannot be
    // reached.
    if (!own) {
      out.push_back(level->Error());
      break;
    }
    out.push_back(own->Text);
    level = own->Prev;
  }
  return out;
}

std::string messageOf(const ErrorViewMod& mod) { return mod.Err1 ? mod.Err1->Error() : ""; }

goc::HTML bannerError(const ErrorViewMod& mod) {
  // Without an own error there is only the plain message, which is empty when Err1 is null too.
  if (!mod.Err2) return Dcv("text-2xl font-bold text-white", messageOf(mod));
  Nodes children{Dcv("text-2xl font-bold text-white mb-3", mod.Err2->Text)};
  Nodes wrapped;
  for (const std::string& text : collectPrevErrorTexts(*mod.Err2)) {
    wrapped.push_back(Dcs("flex items-center space-x-2", {Dcv("text-red-300 text-sm", "\u21b3"),
                                                          Dcv("text-lg text-red-100", text)}));
  }
  // A chain of one error shows no wrapped list.
  if (!wrapped.empty()) children.push_back(Dcs("mt-4 space-y-2", std::move(wrapped)));
  return Dcs("", std::move(children));
}

goc::HTML kvtTable(const std::vector<erro::KVT>& kvts) {
  Nodes rows;
  for (std::size_t i = 0; i < kvts.size(); ++i) {
    const erro::KVT& kvt = kvts[i];
    Nodes value{Dcv("text-neutral-100 px-3 py-2 rounded border border-neutral-600 font-mono",
                    kvt.Value)};
    if (!kvt.Tags.empty()) value.push_back(Dcv("text-xs text-neutral-400 mt-2 font-mono", joinTags(kvt.Tags)));
    // The last row gets no bottom border, so the table's rounded edge is not doubled.
    rows.push_back(Ccs(
        "tr", i + 1 == kvts.size() ? "" : "border-b border-neutral-600",
        {Ccs("td", "w-64 px-2 py-3",
             {Dcv("text-sm font-medium text-neutral-300 bg-neutral-700 border border-neutral-600 "
                  "rounded px-3 py-2",
                  kvt.Key)}),
         Ccs("td", "px-3 py-3 text-sm", std::move(value))}));
  }
  return Ccs("table", "w-full mt-4 border-collapse table-fixed rounded-lg overflow-hidden",
             {Ccs("tbody", "", std::move(rows))});
}

// ---- HTTP and routing tabs ---------------------------------------------------------------

goc::HTML httpRow(const std::string& label, const std::string& value,
                  const char* rowClass = "border-b border-neutral-700") {
  return Ccs("tr", rowClass,
             {Ccs("td", "w-64 px-3 py-3", {Dcv(kLabel, label)}),
              Ccv("td", "px-3 py-3 text-base text-neutral-100 font-mono", {value})});
}

goc::HTML panelSection(const std::string& title, Nodes rows) {
  return Dcs(kPanelBox, {Dcv(kPanelTitle, title),
                         Ccs("table", "w-full border-collapse", {Ccs("tbody", "", std::move(rows))})});
}

void addRow(Nodes& rows, const char* label, const std::string& value) {
  // Empty values are skipped, so a section whose fields are all empty adds no panel.
  if (!value.empty()) rows.push_back(httpRow(label, value));
}

// The value of a header, its name matched without regard to case.
const std::string* headerValue(const std::map<std::string, std::string>& headers,
                               std::string_view name) {
  // Both sides are lowered, so "content-type" or "CONTENT-TYPE" in the map matches "Content-Type".
  // The scan is linear and returns the first match in map order.
  const std::string wanted = engine::AsciiLower(name);
  for (const auto& [key, value] : headers) {
    if (engine::AsciiLower(key) == wanted) return &value;
  }
  return nullptr;
}

goc::HTML httpInfo(const ErrorViewMod& mod) {
  Nodes sections;
  Nodes request;
  addRow(request, "Method", mod.RequestMethod);
  addRow(request, "URL", mod.RequestURL);
  addRow(request, "Request ID", mod.RequestID);
  addRow(request, "Error Time", mod.ErrorTime);
  addRow(request, "Duration", mod.RequestDuration);
  addRow(request, "User Agent", mod.UserAgent);
  if (!request.empty()) sections.push_back(panelSection("Request Information", std::move(request)));
  Nodes route;
  addRow(route, "Route Path", mod.RoutePath);
  addRow(route, "Handler", mod.HandlerName);
  addRow(route, "Mae Service", mod.MaeName);
  if (!route.empty()) sections.push_back(panelSection("Route Information", std::move(route)));
  if (!mod.QueryParams.empty()) {
    Nodes rows;
    for (const auto& [key, value] : mod.RouteParams) rows.push_back(httpRow(key, value));
    for (const auto& [key, value] : mod.QueryParams) rows.push_back(httpRow(key, value));
    sections.push_back(panelSection("Query Parameters", std::move(rows)));
  }
  if (!mod.FormData.empty()) {
    Nodes rows;
    for (const auto& [key, value] : mod.FormData) rows.push_back(httpRow(key, value));
    sections.push_back(panelSection("Form Data", std::move(rows)));
  }
  Nodes headers;
  // Only these four headers are shown, in this order, and each only when present.
  for (const char* name : {"Content-Type", "Accept", "Host", "Referer"}) {
    if (const std::string* value = headerValue(mod.Headers, name)) {
      headers.push_back(httpRow(name, *value));
    }
  }
  if (!headers.empty()) sections.push_back(panelSection("Headers", std::move(headers)));
  // The grey note appears only when none of the sections above had anything to show.
  if (sections.empty()) return Dcv(kEmptyNote, "No HTTP information available");
  return Dcs("space-y-6", std::move(sections));
}

// ---- logs --------------------------------------------------------------------------------

goc::HTML logLevelBadge(const std::string& level) {
  // The level is shown upper-cased and compared that way, so "warn" and "Warning" both get the
  // yellow badge. Unknown levels keep the neutral colour.
  const std::string shown = upper(level);
  std::string colour = "bg-neutral-900 text-neutral-200";
  if (shown == "INFO") colour = "bg-blue-900 text-blue-200";
  if (shown == "WARN" || shown == "WARNING") colour = "bg-yellow-900 text-yellow-200";
  if (shown == "DEBUG") colour = "bg-gray-900 text-gray-200";
  if (shown == "ERROR") colour = "bg-red-900 text-red-200";
  return Dcv("px-2 py-1 rounded text-xs font-medium " + colour, shown);
}

goc::HTML logKvtValueCell(const erro::KVT& kvt) {
  Nodes cell;
  if (kvt.Value.size() <= kFoldedBytes) {
    cell.push_back(Dcv("text-xs font-mono text-neutral-200", kvt.Value));
  } else {
    // The click handler and the two x-show blocks read the expanded flag declared on the enclosing
    // cell.
    cell.push_back(Cas(
        "div", Attr{{"class", "cursor-pointer"}, {"x-on:click", "expanded = !expanded"}},
        {Cas("div", Attr{{"x-show", "!expanded"}},
             {Dcs("flex items-center",
                  {Dcv("text-xs font-mono text-neutral-200", kvt.Value.substr(0, kFoldedBytes)),
                   Dcv("bg-orange-900 text-orange-200 px-1 ml-1 rounded text-xs", "...")})}),
         Cas("div", Attr{{"x-show", "expanded"}},
             {Dcv("whitespace-pre-wrap text-xs font-mono text-neutral-200", kvt.Value)})}));
  }
  if (!kvt.Tags.empty()) cell.push_back(Dcv("text-xs text-neutral-500 font-mono mt-1", joinTags(kvt.Tags)));
  // Short values need no state. Long ones declare x-data on their own cell, so each value expands
  // on its own.
  if (kvt.Value.size() <= kFoldedBytes) return Ccs("td", "px-2 py-2", std::move(cell));
  return Cas("td", Attr{{"class", "px-2 py-2"}, {"x-data", "{expanded: false}"}}, std::move(cell));
}

goc::HTML logKvtDisplay(const std::vector<erro::KVT>& kvts) {
  // A line without key-value tags shows a dash instead of an empty table.
  if (kvts.empty()) return Dcv("text-neutral-500", "-");
  Nodes rows;
  for (std::size_t i = 0; i < kvts.size(); ++i) {
    rows.push_back(Ccs("tr", i + 1 == kvts.size() ? "" : "border-b border-neutral-700",
                       {Ccs("td", "w-32 px-2 py-2", {Dcv(kLabel, kvts[i].Key)}),
                        logKvtValueCell(kvts[i])}));
  }
  return Ccs("table", "w-full border-collapse", {Ccs("tbody", "", std::move(rows))});
}

goc::HTML logsTable(const std::vector<logger::LogPtr>& lines) {
  if (lines.empty()) return Dcv(kEmptyNote, "No logs found");
  constexpr const char* kHead =
      "px-4 py-3 text-left text-base font-medium text-neutral-400 uppercase tracking-wider "
      "bg-neutral-700";
  Nodes rows;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const logger::Log& line = *lines[i];
    rows.push_back(Ccs("tr", i + 1 == lines.size() ? "" : "border-b border-neutral-600",
                       {Ccs("td", "w-32 px-4 py-3 text-base", {logLevelBadge(line.Level)}),
                        Ccv("td", "w-1/2 px-4 py-3 text-base text-neutral-100", {line.Text}),
                        Ccs("td", "w-1/2 px-4 py-3 text-base", {logKvtDisplay(line.Kvts)})}));
  }
  return Dcs(
      "border border-neutral-600 rounded-lg overflow-hidden",
      {Ccs("table", "w-full border-collapse",
           {Ccs("thead", "",
                {Ccs("tr", "",
                     {Ccv("th", std::string("w-32 ") + kHead, {"Level"}),
                      Ccv("th", std::string("w-1/2 ") + kHead, {"Message"}),
                      Ccv("th", std::string("w-1/2 ") + kHead, {"KVT"})})}),
            Ccs("tbody", "bg-neutral-800", std::move(rows))})});
}

// ---- record ------------------------------------------------------------------------------

std::string recordTime(const tempo::Instant& at) {
  const tempo::Civil t = at.Local();
  char text[48];
  // Local time with milliseconds truncated: 123456789 ns gives ".123". The 48-byte buffer holds
  // the 23 characters of a four-digit year.
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d.%03d",
                static_cast<long long>(t.Year), t.Month, t.Day, t.Hour, t.Minute, t.Second,
                static_cast<int>(t.Nanosecond / 1'000'000));
  return text;
}

}  // namespace

// ---- page --------------------------------------------------------------------------------

goc::HTML ErrorView::H(const ErrorViewMod& mod) const {
  Nodes panels;
  for (const Tab& tab : kTabs) {
    const std::string key = tab.key;
    goc::HTML content;
    // Each tab key picks its builder; any key not listed earlier falls through to routingInfo.
    if (key == "error") {
      content = errorCard(mod);
    } else if (key == "stack") {
      content = stack(mod);
    } else if (key == "logs") {
      content = logs(mod);
    } else if (key == "record") {
      content = record(mod);
    } else if (key == "http") {
      content = httpInfo(mod);
    } else {
      content = routingInfo(mod);
    }
    // Each panel is visible only while activeTab equals its key, and all panels are rendered up
    // front.
    panels.push_back(Cas("div", Attr{{"x-show", "activeTab === '" + key + "'"}}, {std::move(content)}));
  }
  Nodes buttons;
  for (const Tab& tab : kTabs) {
    const std::string key = tab.key;
    // x-bind:class underlines the active tab, and clicking sets activeTab to that tab's key.
    buttons.push_back(Cas(
        "button",
        Attr{{"class", "px-6 py-3 text-sm font-medium transition-colors"},
             {"x-bind:class", "activeTab === '" + key +
                                  "' ? 'border-b-2 border-red-500 text-white' : 'text-neutral-400 "
                                  "hover:text-neutral-200'"},
             {"x-on:click", "activeTab = '" + key + "'"}},
        {Dcv("", tab.label)}));
  }
  // activeTab starts as 'error', matching the first entry of kTabs.
  goc::HTML tabSystem =
      Cas("div", Attr{{"class", "mt-8"}, {"x-data", "{activeTab: 'error'}"}},
          {Dcs("flex border-b border-neutral-600 mb-6", std::move(buttons)),
           goc_utils::Ds(std::move(panels))});
  return Dcs("bg-neutral-800 text-neutral-200 min-h-screen",
             {Dcs("bg-red-900", {Dcs("mx-auto container py-4", {bannerError(mod)})}),
              Ccs("main", "mx-auto container", {std::move(tabSystem)})});
}

goc::HTML ErrorView::errorCard(const ErrorViewMod& mod) const {
  // Without an own error the card shows only Err1's message, with no frame or tags.
  if (!mod.Err2) return Dcs("", {Dcv("text-lg text-neutral-100", messageOf(mod))});
  // The own errors of the chain, top first; a foreign error ends it (the banner shows it).
  std::vector<std::shared_ptr<const erro::Error>> chain{mod.Err2};
  while (auto next = erro::As(chain.back()->Prev)) chain.push_back(next);
  Nodes sections;
  // The loop walks from the deepest error to the top, so the card lists the deepest error first.
  // The top error and the deepest one get a badge, and the errors between them get a plain header.
  // With one error, i is 0 and it counts as both, and the badge reads "top".
  for (std::size_t i = chain.size(); i-- > 0;) {
    const erro::Error& err = *chain[i];
    const bool top = i == 0;
    const bool deepest = i + 1 == chain.size();
    goc::HTML header =
        !top && !deepest
            ? Dcv("text-lg text-neutral-100", err.Text)
            : Dcs("flex flex-row justify-between items-center mb-3",
                  {Dcv("text-lg text-neutral-100", err.Text),
                   Dcv("inline-block px-3 py-1 text-xs font-medium rounded-full mb-3 "
                       "bg-purple-900 text-purple-200",
                       top ? "top" : "deepest")});
    Nodes parts{std::move(header)};
    // The error's own frame is passed as place 0, so it opens unless showFrame rejects its file.
    if (err.Frame) {
      parts.push_back(
          frame(Frame{err.Frame->File, err.Frame->Line, extractCode(err.Frame->File, err.Frame->Line)}, 0));
    }
    parts.push_back(kvtTable(err.Kvts));
    sections.push_back(Dcs("flex flex-col", std::move(parts)));
  }
  return Dcs("", {Dcs("flex flex-col space-y-6", std::move(sections))});
}

// ---- frames ------------------------------------------------------------------------------

goc::HTML ErrorView::frame(const Frame& f, int place) const {
  // Only the first five shown cards (places 0 to 4) start open, and only when their file is not
  // one of the error-handling sources.
  const bool open = place < 5 && showFrame(f);
  const std::string line = std::to_string(f.Line);
  Nodes code;
  std::string_view rest = f.Code;
  // Each excerpt line becomes its own pre. A line beginning with kMark is the frame's line and is
  // highlighted. The trailing newline from extractCode leaves a last empty pre.
  while (true) {
    const std::size_t cut = rest.find('\n');
    const std::string piece(rest.substr(0, cut));
    code.push_back(Ccv("pre",
                       std::string("text-sm font-mono leading-relaxed") +
                           (piece.starts_with(kMark)
                                ? " bg-yellow-900 bg-opacity-50 -mx-2 px-2 py-1 rounded"
                                : " text-neutral-300"),
                       {piece}));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  goc::HTML toggle = Cas("button", Attr{{"class", kSmallButton}, {"x-on:click", "open = !open"}},
                         {Cas("span", Attr{{"x-show", "!open"}}, {Dcv("", "Show Code")}),
                          Cas("span", Attr{{"x-show", "open"}}, {Dcv("", "Hide Code")})});
  return Cas(
      "div",
      Attr{{"class", "bg-neutral-800 border border-neutral-600 rounded-lg p-6 shadow-sm"},
           {"x-data", open ? "{open:true}" : "{open:false}"}},
      {Dcs("flex justify-between items-center mb-3",
           {Dcs("flex items-center space-x-3",
                {Dcv("bg-neutral-700 px-2 py-1 rounded text-xs font-mono text-neutral-400",
                     "#" + std::to_string(place)),
                 Dcv("font-mono text-neutral-300", withoutRoot(f.File, Config->GetRootDir())),
                 Dcv("text-xs text-neutral-500", "Line " + line)}),
            Dcs("flex items-center space-x-2", {std::move(toggle), openInIdeButton(f.File + ":" + line)})}),
       Cas("div",
           Attr{{"class", "bg-neutral-900 border border-neutral-700 rounded-lg mt-4 overflow-hidden"},
                {"x-show", "open"}},
           {Dcs("p-4 space-y-1", std::move(code))})});
}

goc::HTML ErrorView::openInIdeButton(const std::string& path) const {
  // Without a path there is nothing to open, so an empty node is returned.
  if (path.empty()) return goc::HTML{};
  // The form posts to the DevTool's base URL, or to the default one when no DevTool is set,
  // followed by the open-file path.
  const std::string action = (DevTool ? DevTool->GetDevToolUrl("")
                                      : std::string(dev_tool::DevTool::kDefaultUrl)) +
                             "/app/perform-open-filepath";
  return Cas("form",
             Attr{{"method", "POST"}, {"class", "inline"}, {"target", "_blank"}, {"action", action}},
             {goc::H("input", Attr{{"type", "hidden"}, {"name", "form[filepath]"}, {"value", path}}),
              goc::H("input", Attr{{"type", "hidden"}, {"name", "form[via]"}, {"value", "ide"}}),
              Cas("button",
                  Attr{{"type", "submit"}, {"class", kSmallButton}, {"title", "Open in IDE: " + path}},
                  {Dcv("", "Open in IDE")})});
}

std::string ErrorView::extractCode(const std::string& file, int line) const {
  if (file.empty()) return "";
  auto [content, err] = Config->OperatingSystemInterface->ReadFile(ctx::Background(), file);
  if (err) return "";
  std::string out;
  std::string_view rest = content;
  for (int n = 1; n <= line + 6; ++n) {
    const std::size_t cut = rest.find('\n');
    // Lines before line - 5 are still scanned to find the newline offsets but are not copied.
    if (n >= line - 5) {
      out.append(n == line ? kMark : std::string_view(" "))
          .append(std::to_string(n))
          .append(". ")
          .append(rest.substr(0, cut))
          .append("\n");
    }
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return out;
}

bool ErrorView::isSkippedFrame(const Frame& f) {
  // Unresolved positions, and the C++ run time's own sources: its installed headers and the
  // relative paths its prebuilt libraries were compiled from.
  return f.File.empty() || f.File.starts_with("/usr/include/c++/") || f.File.starts_with("../") ||
         f.File.find("/libstdc++-v3/") != std::string::npos ||
         f.File.find("/libgcc/") != std::string::npos;
}

// Frames inside the recovery and raising code are still listed, but they start folded.
bool ErrorView::showFrame(const Frame& f) {
  for (const std::string_view handling :
       {"/src/lib/middlewares/recovery_middleware.cpp", "/src/lib/engine/recovery.cpp",
        // The raising helpers: Poe and Panic, and the raise of the error type.
        "/src/lib/lib/lib.cpp", "/src/lib/error/error.hpp"}) {
    if (f.File.ends_with(handling)) return false;
  }
  return true;
}

// ---- stack, logs and record tabs ---------------------------------------------------------

std::vector<StackOption> ErrorView::getStackOptions(const ErrorViewMod& mod) const {
  // "error" is added only when Err2 carries a non-empty stack, and null frame pointers are dropped
  // from it. "recover" is always added, so the list is never empty, and stack relies on that when
  // it reads front().
  std::vector<StackOption> options;
  const auto withCode = [this](const std::string& file, int line) {
    return Frame{file, line, extractCode(file, line)};
  };
  if (mod.Err2 && mod.Err2->Stack && !mod.Err2->Stack->empty()) {
    StackOption error{"error", {}};
    for (const erro::FramePtr& at : *mod.Err2->Stack) {
      if (at) error.frames.push_back(withCode(at->File, at->Line));
    }
    options.push_back(std::move(error));
  }
  StackOption recover{"recover", {}};
  for (const erro::StackFrame& at : mod.RecoverStack) {
    Frame f{at.File, at.Line, ""};
    // A frame that shows in no list needs no excerpt.
    if (!isSkippedFrame(f)) f.Code = extractCode(at.File, at.Line);
    recover.frames.push_back(std::move(f));
  }
  options.push_back(std::move(recover));
  return options;
}

goc::HTML ErrorView::stack(const ErrorViewMod& mod) const {
  const std::vector<StackOption> options = getStackOptions(mod);
  // The error stack is preselected when it exists, otherwise the recover stack.
  const std::string chosen = options.front().label;
  constexpr const char* kChosen = "bg-neutral-700 border-neutral-600 text-white";
  constexpr const char* kOther = "bg-neutral-800 border-neutral-700 text-neutral-300 hover:bg-neutral-700";
  Nodes selectors;
  Nodes lists;
  for (const StackOption& option : options) {
    const std::string& label = option.label;
    selectors.push_back(Cas(
        "button",
        Attr{{"class", std::string("px-3 py-1 text-sm rounded border cursor-pointer transition-colors ") +
                           (label == chosen ? kChosen : kOther)},
             {"@click", "selectedStack = '" + label + "'"},
             {":class", "selectedStack === '" + label + "' ? '" + kChosen + "' : '" + kOther + "'"}},
        {Dcv("", label)}));
    Nodes cards;
    for (const Frame& f : option.frames) {
      // place counts only the cards already shown, so the first unskipped frame is #0 and only the
      // first five visible frames can start open.
      if (!isSkippedFrame(f)) cards.push_back(frame(f, static_cast<int>(cards.size())));
    }
    goc::HTML shown = cards.empty() ? Dcv(kEmptyNote, "No frames available")
                                    : Dcs("space-y-4", std::move(cards));
    lists.push_back(Cas("div", Attr{{"x-show", "selectedStack === '" + label + "'"}}, {std::move(shown)}));
  }
  // selectedStack holds the chosen label, and both the buttons' :class and each list's x-show
  // compare against it.
  return Cas("div", Attr{{"x-data", "{ selectedStack: '" + chosen + "' }"}},
             {Dcs("space-y-4", {Dcs("flex flex-wrap gap-2", std::move(selectors)),
                                Dcs("", std::move(lists))})});
}

goc::HTML ErrorView::logs(const ErrorViewMod& mod) const {
  // Logs need both the request context and a Logger, plus a profile found for that context.
  if (mod.Ctx == nullptr || !Logger) return Dcv(kEmptyNote, "No logs available");
  auto [profile, found] = Logger->FindCurrentProfile(*mod.Ctx);
  if (!found || !profile) return Dcv(kEmptyNote, "No logs available");
  return logsTable(Logger->LogsOf(profile));
}

goc::HTML ErrorView::record(const ErrorViewMod& mod) const {
  // A record needs the request context and a DevTool that finds the current record for it.
  if (mod.Ctx == nullptr || !DevTool) return Dcv(kEmptyNote, "No record available");
  auto [found, ok] = DevTool->FindCurrentRecord(*mod.Ctx);
  if (!ok || !found) return Dcv(kEmptyNote, "No record available");
  return Dcs("space-y-6",
             {panelSection("Record Information",
                           {httpRow("UID", found->Uid),
                            httpRow("Timestamp", recordTime(found->Timestamp), "")})});
}

// ---- routing -----------------------------------------------------------------------------

goc::HTML ErrorView::routingInfo(const ErrorViewMod& mod) const {
  // Each row shows the path trimmed of the root, next to an open button that uses the full path.
  const auto routingRow = [this](const char* label, const std::string& path) {
    return Ccs("tr", "border-b border-neutral-700",
               {Ccs("td", "w-64 px-3 py-2", {Dcv(kLabel, label)}),
                Ccs("td", "px-3 py-2 text-base",
                    {Dcs("flex justify-between items-center",
                         {Dcv("font-mono text-base text-neutral-100", trimPath(path)),
                          openInIdeButton(path)})})});
  };
  Nodes rows;
  if (!mod.RouteMatched.empty()) rows.push_back(routingRow("Route", mod.RouteMatchedPath));
  if (!mod.MaeMatched.empty()) rows.push_back(routingRow("Mae", mod.MaeMatchedPath));
  if (!mod.MiddlewareMatched.empty()) {
    Nodes items;
    for (std::size_t i = 0; i < mod.MiddlewareMatched.size(); ++i) {
      // A middleware without a matching path entry shows "N/A" and no open button.
      const std::string path = i < mod.MiddlewarePaths.size() ? mod.MiddlewarePaths[i] : "";
      items.push_back(Dcs("flex justify-between items-center py-1",
                          {Dcv("font-mono text-neutral-100", trimPath(path)), openInIdeButton(path)}));
    }
    rows.push_back(Ccs("tr", "border-b border-neutral-700",
                       {Ccs("td", "w-64 px-3 py-2", {Dcv(kLabel, "Middlewares")}),
                        Ccs("td", "px-3 py-2 text-base", {Dcs("space-y-1", std::move(items))})}));
  }
  if (rows.empty()) return Dcv(kEmptyNote, "No routing information available");
  return Dcs(kPanelBox, {Dcv(kPanelTitle, "Routing Information"),
                         Ccs("table", "w-full border-collapse", {Ccs("tbody", "", std::move(rows))})});
}

std::string ErrorView::trimPath(const std::string& path) const {
  // An empty path reads "N/A". A path outside the root directory is shown whole.
  if (path.empty()) return "N/A";
  return withoutRoot(path, Config->GetRootDir());
}

}  // namespace special_views
