#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ornavo/goc/html.hpp"
#include "src/lib/ctx/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/index_part.hpp"
#include "src/lib/searcher/search_index.hpp"
#include "src/lib/searcher/search_value.hpp"
#include "src/lib/searcher/searcher.hpp"
#include "src/srv/searchers/garden_searcher.hpp"
#include "src/srv/searchers/garden_task_searcher.hpp"
#include "src/srv/searchers/plant_searcher.hpp"
#include "src/srv/searchers/plant_task_searcher.hpp"
#include "src/srv/searchers/plantation_searcher.hpp"
#include "src/srv/searchers/seed_program_searcher.hpp"
#include "src/srv/searchers/user_searcher.hpp"

namespace searchers {

// The whole index and the drawing of any hit, over every kind's search source.
struct Searchers {
  std::shared_ptr<searchers::GardenSearcher> GardenSearcher;
  std::shared_ptr<searchers::GardenTaskSearcher> GardenTaskSearcher;
  std::shared_ptr<searchers::PlantSearcher> PlantSearcher;
  std::shared_ptr<searchers::PlantTaskSearcher> PlantTaskSearcher;
  std::shared_ptr<searchers::PlantationSearcher> PlantationSearcher;
  std::shared_ptr<searcher::Searcher> Searcher;  // held, not used
  std::shared_ptr<searchers::SeedProgramSearcher> SeedProgramSearcher;
  std::shared_ptr<searchers::UserSearcher> UserSearcher;

  // Every row: gardens, garden tasks, plants, plant tasks, plantations, seed programs, users.
  // Bound to this record it is the index's build.
  searcher::SearchIndex Indexing(const ctx::Context& c) const;
  // The same rows as one part per kind, in the same order, so that a rebuild after a write
  // reads again only the kinds the write changed.
  std::vector<searcher::IndexPart> Parts() const;
  // The commits to the database that the parts' counts do not see (see Searcher::Indexing).
  std::optional<std::uint64_t> OutsideChanges(const ctx::Context& c) const;
  // The hit drawn by its kind's source; an empty node for a kind no source has, or for a row
  // that is gone.
  goc::HTML GetSearchItem(const ctx::Context& c, const searcher::SearchValue& value) const;
  std::vector<goc::HTML> GetSearchItems(const ctx::Context& c,
                                        const std::vector<searcher::SearchValue>& values) const;

  TAVORO_FIELDS(GardenSearcher, GardenTaskSearcher, PlantSearcher, PlantTaskSearcher,
                PlantationSearcher, Searcher, SeedProgramSearcher, UserSearcher)

 private:
  // Calls f with every kind's source, in index order.
  template <class F>
  void forEachSource(F&& f) const {
    f(*GardenSearcher);
    f(*GardenTaskSearcher);
    f(*PlantSearcher);
    f(*PlantTaskSearcher);
    f(*PlantationSearcher);
    f(*SeedProgramSearcher);
    f(*UserSearcher);
  }
};

}  // namespace searchers
