#include "ornavo/components/atoms/icons/icon_cmp.hpp"

#include "ornavo/components/atoms/icons/fa_icon.hpp"
#include "ornavo/goc/kit_panic.hpp"

namespace components::atoms::icons {

std::string_view IconCmp::icon(std::string_view name) const noexcept {
  std::string_view svg = builtinIcon(name);
  return svg.empty() ? faIcon(name) : svg;
}

goc::HTML IconCmp::H(const IconMod& mod) const {
  // The tables are constant data of the program: the markup is borrowed, not copied.
  const std::string_view svg = icon(mod.Name);
  if (svg.empty()) throw goc::KitPanic("no icon for " + mod.Name);
  // The usual size is a literal, borrowed like the markup.
  goc::Text css = mod.Size.empty()
                      ? goc::Text("h-4 w-4 inline-flex items-center")
                      : goc::Text("h-" + mod.Size + " w-" + mod.Size + " inline-flex items-center");
  return Component->H("span", goc::Attr{{"class", std::move(css)}},
                      goc::UnsafeStaticContent(svg));
}

goc::HTML IconCmp::Icon(std::string name) const {
  return H(IconMod{std::move(name), ""});
}

}  // namespace components::atoms::icons
