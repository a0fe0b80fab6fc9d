/*
 * Groups navigation data; at present it carries a single Breadcrumb.
 */
#pragma once

#include "src/lib/navigation/Breadcrumb.hpp"

namespace navigation {

struct Navigation {
  navigation::Breadcrumb Breadcrumb;
};

}  // namespace navigation
