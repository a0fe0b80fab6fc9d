#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/inputs/select_option.hpp"

// Building blocks shared by the input components of this package.
namespace components::atoms::inputs {

using SelectOptions = std::vector<std::shared_ptr<SelectOption>>;

// The class every boxed single-line input wears.
inline constexpr const char* kBoxedInputClass = "border border-scale-3 px-3 py-2 rounded-md";
inline constexpr const char* kSelectClass = "border border-scale-3 px-3 py-2 bg-scale-0 rounded-md";
inline constexpr const char* kSelectStyle = "height:42px;";

// An input element: the attribute map and an empty list of texts, written self-closing.
goc::HTML inputNode(const components::Component& c, goc::Attr attributes);

// One option element per entry, in order; the entry whose value equals selected byte for byte
// is marked. A missing entry raises, as it is the caller's programming error.
std::vector<goc::HTML> optionNodes(const components::Component& c, const SelectOptions& options,
                                   const std::string& selected);

void appendOption(SelectOptions& options, std::string value, std::string text);

}  // namespace components::atoms::inputs
