#pragma once

#include <memory>

#include "src/lib/engine/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/searcher.hpp"
#include "src/srv/searchers/searchers.hpp"

namespace ajx_routes {

// POST "/ajx/search": the hits of the search palette. Every search rebuilds the shared index
// from the database first, so hits reflect the database of that moment; a search that arrives
// while another request builds answers {"items":[],"msg":"indexing"} at once. Then the body
// (SearchRequest) is read and at most ten hits answered as {"items": [{"Html", "Url"}...]},
// items null when nothing matched.
struct SearchAjxRoute {
  std::shared_ptr<searcher::Searcher> Searcher;
  std::shared_ptr<searchers::Searchers> Searchers;

  void Act(engine::Context& c) const;

  TAVORO_FIELDS(Searcher, Searchers)
};

}  // namespace ajx_routes
