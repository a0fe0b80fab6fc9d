#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/atoms/inputs/select_option.hpp"
#include "ornavo/goc/attr.hpp"

namespace components::atoms::inputs {

struct SelectInputAlpMod {
  // The client-side variable the chosen value is bound to.
  std::string XModel = "";
  // A client-side statement run when the choice changes; empty for none.
  std::string OnChange = "";
  std::vector<std::shared_ptr<SelectOption>> Options = {};
  // Written into by the select; a fresh map is used when absent.
  std::shared_ptr<goc::Attr> SelectAttr = nullptr;

  void AddOption(std::string value, std::string text);
};

}  // namespace components::atoms::inputs
