/*
 * Holds an action output's navigation data, which is only its breadcrumb.
 */
#pragma once

#include "src/lib/navigation/breadcrumb.hpp"

namespace navigation {

struct Navigation {
  navigation::Breadcrumb Breadcrumb;
};

}  // namespace navigation
