#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ornavo/components/component.hpp"
#include "base/tempo/instant.hpp"

namespace components::atoms::cells {

// Writes value, read in the zone it carries, with a layout where %d, %m, %H, %M and %S stand for
// the two-digit day, month, hour (24-hour clock), minute and second, %Y for the year in at least
// four digits and %% for a percent sign; everything else is copied as it is.
std::string timeText(const tempo::Instant& value, std::string_view layout);

// The "Open text" link whose click shows text in the page's modal window.
goc::HTML openTextLink(const components::Component& component, std::string text);

}  // namespace components::atoms::cells
