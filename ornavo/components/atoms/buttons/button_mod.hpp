#pragma once

#include <string>
#include <vector>

#include "ornavo/components/atoms/buttons/post_value.hpp"

namespace components::atoms::buttons {

// The options of a button.
struct ButtonMod {
  // The text; not shown when Icon is set.
  std::string Label = "";
  // "primary", "secondary", "tertiary" or "quaternary".
  std::string Kind = "";
  // The "href" of a link button, the "action" of a POST button.
  std::string Link = "";
  // "submit" draws a submit button; "a" names a link button for the disabled styles.
  std::string HtmlKind = "";
  // An icon name; when set the icon is the whole content.
  std::string Icon = "";
  bool Post = false;
  std::vector<PostValue> PostedValues = {};
  // "24", "28", "32", "36" or "40".
  std::string Size = "";
  // Replaces the default text colour of the tertiary kind.
  std::string TextColor = "";
  bool Disabled = false;
  std::string Title = "";
  // When set, a click asks the page's script for the remote form at this address.
  std::string RemoteFormUrl = "";
};

}  // namespace components::atoms::buttons
