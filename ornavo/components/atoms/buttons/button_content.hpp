#pragma once

#include <string>

#include "ornavo/components/atoms/icons/icon_cmp.hpp"
#include "ornavo/goc/html.hpp"

namespace components::atoms::buttons {

// What a button shows: the icon alone when one is named, else the label as text.
goc::Item buttonContent(const icons::IconCmp& icons, const std::string& icon,
                        const std::string& label);

}  // namespace components::atoms::buttons
