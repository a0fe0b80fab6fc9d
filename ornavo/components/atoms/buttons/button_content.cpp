#include "ornavo/components/atoms/buttons/button_content.hpp"

#include <vector>

namespace components::atoms::buttons {

goc::Item buttonContent(const icons::IconCmp& icons, const std::string& icon,
                        const std::string& label) {
  if (!icon.empty()) return std::vector<goc::HTML>{icons.Icon(icon)};
  return std::vector<std::string>{label};
}

}  // namespace components::atoms::buttons
