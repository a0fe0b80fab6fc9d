#include "ornavo/components/atoms/buttons/button_content.hpp"

#include <vector>

#include "ornavo/goc/nodes.hpp"

namespace components::atoms::buttons {

goc::Item buttonContent(const icons::IconCmp& icons, const std::string& icon,
                        const std::string& label) {
  // The icon as the one child itself: a list of one would cost the build an allocation.
  if (!icon.empty()) return goc::Item(icons.Icon(icon));
  return std::vector<std::string>{label};
}

}  // namespace components::atoms::buttons
