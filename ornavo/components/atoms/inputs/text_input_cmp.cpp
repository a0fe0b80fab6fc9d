/*
 * Renders a text input. TextInput packs a name and a value into a TextInputMod and hands it to H,
 * which passes a fixed attribute set, with the boxed-input class and the textbox role, to
 * inputNode.
 */
#include "ornavo/components/atoms/inputs/text_input_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML TextInputCmp::TextInput(std::string name, std::string value) const {
  return H(TextInputMod{std::move(name), std::move(value)});
}

HTML TextInputCmp::H(const TextInputMod& mod) const {
  return inputNode(*Component, Attr{{"type", "text"},
                                    {"class", kBoxedInputClass},
                                    {"role", "textbox"},
                                    {"name", mod.Name},
                                    {"value", mod.Value}});
}

}  // namespace components::atoms::inputs
