/*
 * Holds the shared element-building component that message parts are drawn with.
 */
#pragma once

#include <memory>

#include "ornavo/components/component.hpp"

namespace components::molecules::messages {

struct MessageCmp {
  std::shared_ptr<const components::Component> Component;
};

}  // namespace components::molecules::messages
