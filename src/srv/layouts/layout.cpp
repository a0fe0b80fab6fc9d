#include "src/srv/layouts/layout.hpp"

#include <utility>

namespace layouts {

goc::HTML Layout::H(const LayoutMod& mod) const {
  return Kit->Component->H("html", goc::Attr{{"lang", "en"}}, head(mod), body(mod));
}

goc::HTML Layout::head(const LayoutMod& mod) const {
  (void)mod;
  const auto& c = *Kit->Component;
  return c.H("head", c.Ca("meta", {{"charset", "UTF-8"}}),
             c.Ca("meta", {{"content", "ie-edge"}, {"http-equiv", "X-UA-Compatible"}}),
             c.Cv("title", {"Tavoro"}));
}

goc::HTML Layout::body(const LayoutMod& mod) const {
  return Kit->Component->H("body", goc::Attr{{"class", "theme-light bg-gray-50"}}, main(mod));
}

goc::HTML Layout::main(const LayoutMod& mod) const {
  return Kit->Component->H("main", goc::Attr{{"class", "mx-auto container mb-8 mt-6"}},
                           mod.Content);
}

}  // namespace layouts
