#include "src/lib/searcher/searcher.hpp"

#include <cstdint>
#include <utility>

#include "src/lib/dbapi/read_snapshot.hpp"
#include "src/lib/searcher/lower_case.hpp"
#include "src/lib/searcher/write_generation.hpp"

namespace searcher {
namespace {

// Clears the indexing flag however the build ends, a raised failure included: a flag left set
// would answer every later search that indexing is under way.
class IndexingFlag {
 public:
  explicit IndexingFlag(SearcherData& data) : data_(data) {}
  IndexingFlag(const IndexingFlag&) = delete;
  IndexingFlag& operator=(const IndexingFlag&) = delete;
  ~IndexingFlag() {
    std::lock_guard lock(data_.mu);
    data_.indexing = false;
  }

 private:
  SearcherData& data_;
};

}  // namespace

bool Searcher::IsReady() const {
  std::lock_guard lock(Data.mu);
  return Data.ready;
}

bool Searcher::IsIndexing() const {
  std::lock_guard lock(Data.mu);
  return Data.indexing;
}

bool Searcher::Indexing(const ctx::Context& c, const std::vector<IndexPart>& parts,
                        std::optional<std::uint64_t> outside) {
  // Read before the build reads the tables, so that a write committed during the build leaves
  // the stored rows stamped as older than it.
  const std::uint64_t generation = WriteGeneration::Current();
  std::shared_ptr<const std::vector<BuiltPart>> previous;
  bool sameOutside = false;
  {
    std::lock_guard lock(Data.mu);
    sameOutside = outside && Data.outside == outside;
    // A newer stamp than ours (another search built while this one was on its way) is current
    // enough too: it holds every write committed before our reading.
    if (sameOutside && Data.generation && *Data.generation >= generation) return true;
    if (Data.indexing) return false;
    Data.indexing = true;
    previous = Data.values;
  }
  IndexingFlag flag(Data);
  // The rows must hold every write committed before the generation and the counts were read,
  // not the view a snapshot of the request took earlier.
  const dbapi::OwnReads fresh;
  // The parts' counts see only this process's writes: after another's, every part is read.
  const bool samePartsAsBefore = sameOutside && previous->size() == parts.size();
  auto built = std::make_shared<std::vector<BuiltPart>>();
  built->reserve(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    BuiltPart part;
    if (parts[i].changes) part.changes = parts[i].changes(c);
    const bool unchanged =
        samePartsAsBefore && part.changes && (*previous)[i].changes == part.changes;
    part.rows =
        unchanged ? (*previous)[i].rows : std::make_shared<const SearchIndex>(parts[i].build(c));
    built->push_back(std::move(part));
  }
  std::lock_guard lock(Data.mu);
  Data.values = std::move(built);
  Data.generation = generation;
  Data.outside = outside;
  return true;
}

bool Searcher::Indexing(const ctx::Context& c, const IndexingFunction& build) {
  return Indexing(c, std::vector<IndexPart>{IndexPart{nullptr, build}}, 0);
}

Mod Searcher::searchMod(std::string_view search) const {
  Mod mod;
  const std::string lower = LowerCase(search);
  std::string_view rest = lower;
  bool first = true;
  while (true) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    if (!word.empty() && word.front() == ':') {
      mod.ModelLimit = std::string(word.substr(1));
      mod.HasModelLimit = true;
    } else if (word.find(':') == std::string_view::npos) {
      if (!first) mod.Text += ' ';
      mod.Text += word;
      first = false;
    }
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  return mod;
}

bool Searcher::valueIncludedInScope(const std::vector<std::shared_ptr<ScopeItem>>& scope,
                                    const ScopeItem& item) const {
  for (const auto& entry : scope) {
    if (entry && entry->Name == item.Name && entry->Value == item.Value) return true;
  }
  return false;
}

bool Searcher::searchPart(const SearchIndex& index, const Mod& mod, bool scoped,
                          std::vector<SearchValue>& hits) const {
  // The kinds a row may be of, looked up once rather than compared by name on every row.
  std::vector<bool> kinds(index.Kinds(), true);
  if (mod.HasModelLimit) {
    for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] = index.Model(k) == mod.ModelLimit;
  }
  for (std::size_t row = 0; row < index.Size(); ++row) {
    if (!kinds[index.KindOf(row)]) continue;
    if (index.Text(row).find(mod.Text) == std::string_view::npos) continue;
    if (scoped && !(mod.Scope && valueIncludedInScope(index.Scope(row), *mod.Scope))) continue;
    hits.push_back(index.Value(row));
    if (hits.size() == kMaxHits) return true;
  }
  return false;
}

std::vector<SearchValue> Searcher::SearchValues(
    const ctx::Context&, std::string_view kind, std::string_view search,
    const std::vector<std::shared_ptr<ScopeItem>>& scope) const {
  Mod mod = searchMod(search);
  mod.Kind = std::string(kind);
  if (!scope.empty()) {
    mod.HasScope = true;
    mod.Scope = scope.front();
  }
  const bool scoped = mod.Kind == "scoped" && mod.HasScope;
  std::shared_ptr<const std::vector<BuiltPart>> parts;
  {
    std::lock_guard lock(Data.mu);
    parts = Data.values;
  }
  std::vector<SearchValue> hits;
  for (const BuiltPart& part : *parts) {
    if (searchPart(*part.rows, mod, scoped, hits)) break;
  }
  return hits;
}

}  // namespace searcher
