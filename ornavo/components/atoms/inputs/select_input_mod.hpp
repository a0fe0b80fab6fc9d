#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/atoms/inputs/select_option.hpp"
#include "ornavo/goc/attr.hpp"

namespace components::atoms::inputs {

struct SelectInputMod {
  std::string Name = "";
  // The value of the choice to mark selected.
  std::string Value = "";
  std::vector<std::shared_ptr<SelectOption>> Options = {};
  // Written into by the select, so the caller's own entries sit beside the select's; a fresh
  // map is used when absent.
  std::shared_ptr<goc::Attr> SelectAttr = nullptr;

  void AddOption(std::string value, std::string text);
};

}  // namespace components::atoms::inputs
