#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/ctx/context.hpp"
#include "src/lib/reflect/fields.hpp"
#include "src/lib/searcher/index_part.hpp"
#include "src/lib/searcher/indexing_function.hpp"
#include "src/lib/searcher/mod.hpp"
#include "src/lib/searcher/scope_item.hpp"
#include "src/lib/searcher/search_value.hpp"
#include "src/lib/searcher/searcher_data.hpp"

namespace searcher {

// The in-memory search index of the whole process, shared by every request. A query is blank-
// separated words: plain words are looked for as one lower-case text inside the row texts,
// ":kind" limits the hits to that kind, any other word holding ":" is dropped. There is no
// ranking: hits are the first matching rows in index order.
struct Searcher {
  static constexpr std::size_t kMaxHits = 10;

  SearcherData Data;

  bool IsReady() const;
  bool IsIndexing() const;
  // Makes the rows current and answers true: when they were built at the present write
  // generation and the same count of outside changes they are kept as they are; otherwise they
  // are rebuilt, stamped with the generation and the count read before the build began (a write
  // meanwhile makes the next call build again). outside counts the commits to the database that
  // the generation and the parts' counts do not see (another process's); empty: it cannot be
  // told, so nothing is kept. A rebuild reads again every part when that count has moved, else
  // only the parts whose count of changes has moved since they were read (or that have none),
  // each count read before its part; the other parts stay, so the rows are those a build of
  // every part would give. Answers false at once, rows unchanged, when they are out of date and
  // a build is already under way; the test and the claim of the build are one locked step. A
  // failure of a build is raised to the caller; the index then keeps its previous rows and is
  // free for the next build.
  bool Indexing(const ctx::Context& c, const std::vector<IndexPart>& parts,
                std::optional<std::uint64_t> outside);
  // With nothing but this process writing to the database.
  bool Indexing(const ctx::Context& c, const std::vector<IndexPart>& parts) {
    return Indexing(c, parts, 0);
  }
  // The whole index as one part with no count: every rebuild reads it all.
  bool Indexing(const ctx::Context& c, const IndexingFunction& build);
  // At most kMaxHits copies of index rows, in index order.
  std::vector<SearchValue> SearchValues(const ctx::Context& c, std::string_view kind,
                                        std::string_view search,
                                        const std::vector<std::shared_ptr<ScopeItem>>& scope) const;

  // The parsed query, kind left empty.
  Mod searchMod(std::string_view search) const;
  // Adds the part's hits to hits, in its order; true once hits holds kMaxHits.
  bool searchPart(const SearchIndex& index, const Mod& mod, bool scoped,
                  std::vector<SearchValue>& hits) const;
  // Whether one of the entries has the item's Name and Value.
  bool valueIncludedInScope(const std::vector<std::shared_ptr<ScopeItem>>& scope,
                            const ScopeItem& item) const;

  TAVORO_FIELDS(Data)
};

}  // namespace searcher
