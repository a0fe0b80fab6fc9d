/*
 * Draws a page title as a flex section holding one level-1 header built from the title text.
 */
#include "src/srv/sections/heading_section.hpp"

#include <string>

namespace sections {

goc::HTML HeadingNode(const kit::Kit& kit, std::string_view title) {
  return kit.Component->Ccs("section", "flex justify-between",
                            {kit.Atoms.Headers.Header->H1(std::string(title))});
}

}  // namespace sections
