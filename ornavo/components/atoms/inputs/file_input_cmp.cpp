/*
 * Renders a file upload input whose posted part name wraps the given name in file[ and ], so photo
 * posts as file[photo].
 */
#include "ornavo/components/atoms/inputs/file_input_cmp.hpp"

#include "ornavo/components/atoms/inputs/input_nodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML FileInputCmp::FileInput(const std::string& name) const {
  return inputNode(*Component, Attr{{"type", "file"}, {"name", "file[" + name + "]"}});
}

}  // namespace components::atoms::inputs
