/*
 * Renders a file upload input whose posted part name wraps the given name, so avatar becomes
 * file[avatar].
 */
#include "ornavo/components/atoms/inputs/FileInputCmp.hpp"

#include "ornavo/components/atoms/inputs/InputNodes.hpp"

namespace components::atoms::inputs {

using goc::Attr;
using goc::HTML;

HTML FileInputCmp::FileInput(const std::string& name) const {
  return inputNode(*Component, Attr{{"type", "file"}, {"name", "file[" + name + "]"}});
}

}  // namespace components::atoms::inputs
