/*
 * Renders a JSON document in a plain single-line text box; JsonInput packs its arguments into a
 * record for H.
 */
#include "ornavo/components/atoms/inputs/json_input_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML JsonInputCmp::JsonInput(std::string name, std::string value) const {
  return H(JsonInputMod{std::move(name), std::move(value)});
}

HTML JsonInputCmp::H(const JsonInputMod& mod) const {
  return inputNode(*Component, Attr{{"type", "text"},
                                    {"class", "border border-scale-3 px-3 py-2"},
                                    {"name", mod.Name},
                                    {"value", mod.Value}});
}

}  // namespace components::atoms::inputs
