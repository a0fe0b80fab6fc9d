/*
 * Renders a link as one of three elements, picked in order: an icon-only anchor, a submit button
 * or a text anchor.
 */
#include "ornavo/components/atoms/links/link_cmp.hpp"

#include <utility>

namespace components::atoms::links {

using goc::Attr;
using goc::HTML;

HTML LinkCmp::H(const LinkMod& mod) const {
  // The icon check comes first, so an icon-only mod with Submit set still gives an anchor, and an
  // icon with a label falls through and draws no icon.
  if (!mod.Icon.empty() && mod.Label.empty())
    return Component->H("a", Attr{{"href", mod.Url}, {"class", mod.HoverCss}},
                        Icon->Icon(mod.Icon));
  if (mod.Submit)
    return Component->H("button", Attr{{"type", "submit"}, {"class", mod.HoverCss}}, mod.Label);
  return Component->H("a", Attr{{"href", mod.Url}, {"class", mod.HoverCss}}, mod.Label);
}

HTML LinkCmp::SubmitLink(std::string label) const {
  return H(LinkMod{.Label = std::move(label), .Submit = true});
}

}  // namespace components::atoms::links
