/*
 * Helpers shared by the input components: a self-closing input element, option elements for a
 * select, and appending a plain option.
 */
#include "ornavo/components/atoms/inputs/input_nodes.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "ornavo/goc/kit_panic.hpp"

namespace components::atoms::inputs {
goc::HTML inputNode(const components::Component& c, goc::Attr attributes) {
  return c.H("input", std::move(attributes), std::vector<std::string>{});
}

std::vector<goc::HTML> optionNodes(const components::Component& c, const SelectOptions& options,
                                   const std::string& selected) {
  std::vector<goc::HTML> nodes;
  nodes.reserve(options.size());
  for (const auto& option : options) {
    if (!option) throw goc::KitPanic("SelectOption is missing");
    goc::Attr attributes{{"value", option->Value}};
    // Every entry whose value matches is marked, even when several match; an empty selected marks
    // only options of empty value.
    if (option->Value == selected) attributes.Set("selected", "selected");
    // The data-options attribute appears only for entries that carry data.
    if (!option->Data.empty()) attributes.Set("data-options", option->Data);
    nodes.push_back(c.H("option", std::move(attributes), std::vector<std::string>{option->Text}));
  }
  return nodes;
}

void appendOption(SelectOptions& options, std::string value, std::string text) {
  options.push_back(
      std::make_shared<SelectOption>(SelectOption{std::move(value), std::move(text), ""}));
}

}  // namespace components::atoms::inputs
