#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/lib/fetcher/fetcher.hpp"
#include "src/lib/searcher/searcher.hpp"
#include "src/srv/searchers/searchers.hpp"
#include "tests/src/srv/presenters/services.hpp"

namespace searchers_test {

// The search index and every kind's search source over one query builder, wired as the
// container would. The search benchmark uses it too.
struct SearchSources {
  explicit SearchSources(std::shared_ptr<fetcher::Fetcher> f) : fetcher(std::move(f)) {}

  std::shared_ptr<fetcher::Fetcher> fetcher;
  presenters_test::Services services;
  std::shared_ptr<searcher::Searcher> index = std::make_shared<searcher::Searcher>();
  searchers::Searchers all = [this] {
    searchers::Searchers a;
    a.GardenSearcher = source<mdl::Garden>();
    a.GardenTaskSearcher = source<mdl::GardenTask>();
    a.PlantSearcher = source<mdl::Plant>();
    a.PlantTaskSearcher = source<mdl::PlantTask>();
    a.PlantationSearcher = source<mdl::Plantation>();
    a.Searcher = index;
    a.SeedProgramSearcher = source<mdl::SeedProgram>();
    a.UserSearcher = source<mdl::User>();
    return a;
  }();

  template <class E>
  std::shared_ptr<searchers::EntitySearcher<E>> source() {
    auto s = std::make_shared<searchers::EntitySearcher<E>>();
    s->AppUrler = services.urler;
    s->Fetcher = std::make_shared<fetcher::EntityFetcher<E>>();
    s->Fetcher->Fetcher = fetcher;
    s->Fetcher->Table = std::make_shared<table::Table<E>>();
    s->Presenter = services.List<E>();
    s->Stringer = std::make_shared<stringer::EntityStringer<E>>();
    s->Searcher = index;
    return s;
  }

  // As the search route rebuilds: one part per kind, and all of them after another process wrote.
  void Rebuild() {
    index->Indexing(ctx::Background(), all.Parts(), all.OutsideChanges(ctx::Background()));
  }

  // What the search route does: rebuild the index, then search it.
  std::vector<searcher::SearchValue> Search(const std::string& text, const std::string& kind = "") {
    Rebuild();
    return index->SearchValues(ctx::Background(), kind, text, {});
  }
};

}  // namespace searchers_test
