#include "src/lib/special_views/error_view.hpp"

#include <string>
#include <utility>
#include <vector>

#include "ornavo/goc_utils/goc_utils.hpp"
#include "src/lib/lib/lib.hpp"

namespace special_views {

namespace {

using goc_utils::Ccs;
using goc_utils::Ccv;
using goc_utils::Dcs;
using Rows = std::vector<std::pair<std::string, std::string>>;

// The messages of the failure, outermost first: every level of an own error chain, else the
// failure's one text.
std::vector<std::string> messages(const ErrorViewMod& mod) {
  std::vector<std::string> out;
  fault::ErrorPtr level = mod.Err2 ? fault::ErrorPtr(mod.Err2) : mod.Err1;
  while (level) {
    const auto own = erro::As(level);
    if (!own) {
      out.push_back(level->Error());
      break;
    }
    out.push_back(own->Text);
    level = own->Prev;
  }
  return out;
}

goc::HTML table(std::string title, const Rows& rows) {
  std::vector<goc::HTML> lines;
  for (const auto& [key, value] : rows) {
    lines.push_back(Ccs("tr", "border-t border-neutral-700",
                        {Ccv("td", "py-1 pr-4 font-semibold align-top", {key}),
                         Ccv("td", "py-1 break-all font-mono", {value})}));
  }
  if (lines.empty()) {
    lines.push_back(Ccs("tr", "", {Ccv("td", "py-1 text-neutral-400", {"None"})}));
  }
  return Dcs("mb-6", {Ccv("h2", "text-lg font-bold mb-2", {std::move(title)}),
                      Ccs("table", "w-full text-sm", {Ccs("tbody", "", std::move(lines))})});
}

Rows fromMap(const std::map<std::string, std::string>& values) {
  return Rows(values.begin(), values.end());
}

goc::HTML banner(const ErrorViewMod& mod) {
  std::vector<goc::HTML> lines;
  for (const std::string& text : messages(mod)) {
    lines.push_back(Ccv("p", "font-mono whitespace-pre-wrap", {text}));
  }
  return Dcs("bg-red-800 text-white p-6",
             {Ccv("h1", "text-2xl font-bold mb-2", {"Internal Server Error"}),
              Dcs("space-y-1", std::move(lines))});
}

Rows routing(const ErrorViewMod& mod) {
  Rows rows{{"Route", mod.RoutePath}, {"Handler", mod.HandlerName}};
  if (!mod.MaeName.empty()) rows.emplace_back("Mae", mod.MaeName);
  if (!mod.RouteMatched.empty()) rows.emplace_back("Route file", mod.RouteMatchedPath);
  if (!mod.MaeMatched.empty()) rows.emplace_back("Mae file", mod.MaeMatchedPath);
  for (std::size_t i = 0; i < mod.MiddlewareMatched.size(); ++i) {
    rows.emplace_back(mod.MiddlewareMatched[i], mod.MiddlewarePaths.at(i));
  }
  return rows;
}

// The program's own frames; those of the standard library and the system only add noise.
Rows stack(const ErrorViewMod& mod) {
  Rows rows;
  for (const erro::StackFrame& frame : mod.RecoverStack) {
    if (frame.File.starts_with("/usr/") || frame.File.starts_with("../")) continue;
    rows.emplace_back(frame.Function,
                      (frame.File.empty() ? "??" : frame.File) + ":" + std::to_string(frame.Line));
  }
  return rows;
}

}  // namespace

goc::HTML ErrorView::H(const ErrorViewMod& mod) const {
  if (!mod.Err2 && !mod.Err1) lib::Panic("the error page needs the failure");
  const Rows request{{"Method", mod.RequestMethod}, {"URL", mod.RequestURL},
                     {"User agent", mod.UserAgent}, {"Request id", mod.RequestID},
                     {"Time", mod.ErrorTime},       {"Duration", mod.RequestDuration}};
  return Dcs("bg-neutral-800 text-neutral-200 min-h-screen",
             {banner(mod),
              Ccs("main", "p-6",
                  {table("Request", request), table("Headers", fromMap(mod.Headers)),
                   table("Query", fromMap(mod.QueryParams)), table("Form", fromMap(mod.FormData)),
                   table("Route params", fromMap(mod.RouteParams)), table("Routing", routing(mod)),
                   table("Stack", stack(mod))})});
}

}  // namespace special_views
