/*
 * One trail entry; the dual navbar draws Label as link text and Link as href.
 */
#pragma once

#include <string>

namespace components::organisms::navbars {

struct BreadcrumbItem {
  std::string Label;
  std::string Link;
};

}  // namespace components::organisms::navbars
