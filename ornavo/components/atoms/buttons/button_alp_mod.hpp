#pragma once

#include <string>

namespace components::atoms::buttons {

// The options of a link-styled button whose click runs a client-side expression.
struct ButtonAlpMod {
  std::string Label = "";
  std::string Kind = "";
  // The client-side expression run on click.
  std::string OnClick = "";
  std::string HtmlKind = "";
  std::string Icon = "";
  // Carried along for symmetry with ButtonMod; it changes nothing.
  bool Post = false;
  std::string Size = "";
  std::string TextColor = "";
  bool Disabled = false;
};

}  // namespace components::atoms::buttons
