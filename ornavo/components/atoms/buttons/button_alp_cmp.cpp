/*
 * Draws the client-side button variant by reusing ButtonCmp's styling. Each record is narrowed to
 * a ButtonMod only to compute the CSS. The element itself is always an a carrying OnClick as an
 * @click attribute, with no href, role or disabled attributes.
 */
#include "ornavo/components/atoms/buttons/button_alp_cmp.hpp"

#include <utility>

#include "ornavo/components/atoms/buttons/button_content.hpp"

namespace components::atoms::buttons {

using goc::Attr;
using goc::HTML;

HTML ButtonAlpCmp::SecondaryIconLink(std::string icon, std::string onClick,
                                     const ButtonAlpMod*) const {
  // Size "36" maps to px-3 py-2 text-base h-9 in ButtonCmp's size table.
  return H(ButtonAlpMod{.Kind = "secondary",
                        .OnClick = std::move(onClick),
                        .HtmlKind = "a",
                        .Icon = std::move(icon),
                        .Size = "36"});
}

HTML ButtonAlpCmp::GhostlyTertiaryIconLink(std::string icon, std::string onClick,
                                           const ButtonAlpMod*) const {
  return H(ButtonAlpMod{.Kind = "tertiary",
                        .OnClick = std::move(onClick),
                        .HtmlKind = "a",
                        .Icon = std::move(icon),
                        .Size = "36",
                        .TextColor = "text-gray-500 hover:text-gray-700"});
}

// Copies the fields that baseCss reads (Kind, HtmlKind, Icon, Size, TextColor and Disabled), along
// with Label and Post. Every other ButtonMod field keeps its default value.
ButtonMod ButtonAlpCmp::convert(const ButtonAlpMod& mod) {
  return ButtonMod{.Label = mod.Label,
                   .Kind = mod.Kind,
                   .HtmlKind = mod.HtmlKind,
                   .Icon = mod.Icon,
                   .Post = mod.Post,
                   .Size = mod.Size,
                   .TextColor = mod.TextColor,
                   .Disabled = mod.Disabled};
}

HTML ButtonAlpCmp::linkButton(const ButtonAlpMod& mod) const {
  // A Kind or Size outside ButtonCmp's tables throws KitPanic here, before any element is built. A
  // disabled record with HtmlKind "a" only adds the opacity and cursor classes; the click still
  // runs.
  std::string css = Button->baseCss(convert(mod));
  return Component->H("a", Attr{{"class", std::move(css)}, {"@click", mod.OnClick}},
                      buttonContent(*Icon, mod.Icon, mod.Label));
}

}  // namespace components::atoms::buttons
