/*
 * Appends items to an action output's search scope, each held in its own shared record.
 */
#include "src/lib/out_extra/out_extra.hpp"

#include <utility>

namespace out_extra {

void OutExtra::AddToScope(std::string name, std::string value) {
  Scope.push_back(std::make_shared<searcher::ScopeItem>(
      searcher::ScopeItem{std::move(name), std::move(value), ""}));
}

}  // namespace out_extra
