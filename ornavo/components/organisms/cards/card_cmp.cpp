/*
 * Draws a card: a white bordered box holding an optional title bar and the content. It adds inner
 * padding unless the mod asks for full body control, and a colored top border chosen by status.
 */
#include "ornavo/components/organisms/cards/card_cmp.hpp"

#include <string_view>

namespace components::organisms::cards {

using goc::HTML;

namespace {

// Each class list starts with a space so it can be appended to the base classes; unknown statuses
// add nothing.
std::string_view statusCss(std::string_view status) {
  if (status == "error") return " border-t-4 border-t-red-600";
  if (status == "no_data") return " border-t-4 border-t-gray-600";
  if (status == "success") return " border-t-4 border-t-green-600";
  if (status == "warning") return " border-t-4 border-t-yellow-600";
  return "";
}

}  // namespace

HTML CardCmp::ShowCard(HTML content) const {
  CardMod mod;
  mod.Content = std::move(content);
  return H(mod);
}

HTML CardCmp::SimpleCard(std::string title, HTML content) const {
  CardMod mod;
  mod.Title = std::move(title);
  mod.Content = std::move(content);
  mod.HasHeader = true;
  mod.FullBodyControl = true;
  return H(mod);
}

HTML CardCmp::H(const CardMod& mod) const {
  const auto& c = *Component;
  std::string css = "w-full bg-white border border-gray-200 rounded-lg shadow-sm";
  if (!mod.FullBodyControl) css += " px-10 py-7";
  // For example Status "error" with padding appends " border-t-4 border-t-red-600" after " px-10
  // py-7".
  css += statusCss(mod.Status);

  // Stays an empty node when there is no header, and is still passed as the card's first child.
  HTML header;
  if (mod.HasHeader) {
    Component::Nodes bar{c.Ccv("h2", "text-lg font-semibold text-gray-800", {mod.Title})};
    if (mod.HasButtonArea) bar.push_back(mod.ButtonArea);
    header = c.Dcs("px-3 py-4 flex justify-between items-center border-b border-gray-200",
                   std::move(bar));
  }
  return c.Dcs(std::move(css), {std::move(header), mod.Content});
}

}  // namespace components::organisms::cards
