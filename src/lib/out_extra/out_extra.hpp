#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/lib/message/message.hpp"
#include "src/lib/navigation/navigation.hpp"
#include "src/lib/op/op.hpp"
#include "src/lib/searcher/scope_item.hpp"

namespace out_extra {

// The part of every action output that the page frame reads: breadcrumb, search scope, user
// feedback and the long-running operation to follow, if any.
struct OutExtra {
  navigation::Navigation Navigation;
  std::vector<std::shared_ptr<searcher::ScopeItem>> Scope;
  std::vector<std::shared_ptr<message::Message>> Messages;
  std::shared_ptr<op::Op> Op;

  // Narrows the page's search palette to name = value.
  void AddToScope(std::string name, std::string value);
};

}  // namespace out_extra
