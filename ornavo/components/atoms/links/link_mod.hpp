#pragma once

#include <string>

namespace components::atoms::links {

// The options of a plain link, an icon link or a text-like submit button.
struct LinkMod {
  std::string Label = "";
  std::string Url = "";
  std::string Icon = "";
  // The whole "class" value of the element.
  std::string HoverCss = "";
  // Draw a submit button instead of a link.
  bool Submit = false;
};

}  // namespace components::atoms::links
