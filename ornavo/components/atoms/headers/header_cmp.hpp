#pragma once

#include <memory>
#include <string>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/headers/header_mod.hpp"

namespace components::atoms::headers {

struct HeaderCmp {
  std::shared_ptr<const components::Component> Component;

  goc::HTML H1(std::string label) const;
  goc::HTML H2(std::string label) const;
  // Raises "Unknown header level" for a level other than 1, 2 or 3.
  goc::HTML H(const HeaderMod& mod) const;
};

}  // namespace components::atoms::headers
