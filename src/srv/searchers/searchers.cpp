/*
 * Each call fans out to the seven kind sources in forEachSource's fixed order. Indexing fills one
 * index with every kind's rows, Parts yields one part per kind, and a hit is drawn by the source
 * whose kind word matches the hit's model.
 */
#include "src/srv/searchers/searchers.hpp"

#include <string_view>

namespace searchers {

searcher::SearchIndex Searchers::Indexing(const ctx::Context& c) const {
  searcher::SearchIndex index;
  forEachSource([&](const auto& source) { source.AddRows(c, index); });
  return index;
}

std::vector<searcher::IndexPart> Searchers::Parts() const {
  std::vector<searcher::IndexPart> parts;
  // Seven, one for each source that forEachSource calls.
  parts.reserve(7);
  forEachSource([&](const auto& source) { parts.push_back(source.Part()); });
  return parts;
}

std::optional<std::uint64_t> Searchers::OutsideChanges(const ctx::Context& c) const {
  // Every source reads the one database.
  return GardenSearcher->OutsideChanges(c);
}

goc::HTML Searchers::GetSearchItem(const ctx::Context& c,
                                   const searcher::SearchValue& value) const {
  goc::HTML item;
  forEachSource([&](const auto& source) {
    using E = typename std::decay_t<decltype(*source.Fetcher)>::Entity;
    // E comes from the fetcher's Entity type, so matching a hit to its kind needs no per-kind
    // code.
    if (value.Model == E::kWords.Snake) item = source.GetSearchItem(c, value);
  });
  return item;
}

std::vector<goc::HTML> Searchers::GetSearchItems(
    const ctx::Context& c, const std::vector<searcher::SearchValue>& values) const {
  std::vector<goc::HTML> items;
  items.reserve(values.size());
  for (const auto& v : values) items.push_back(GetSearchItem(c, v));
  return items;
}

}  // namespace searchers
