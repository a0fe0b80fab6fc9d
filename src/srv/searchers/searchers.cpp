#include "src/srv/searchers/searchers.hpp"

#include <iterator>
#include <string_view>

namespace searchers {

std::vector<searcher::SearchValue> Searchers::Indexing(const ctx::Context& c) const {
  std::vector<searcher::SearchValue> rows;
  forEachSource([&](const auto& source) {
    auto kind = source.SearchValues(c);
    rows.insert(rows.end(), std::make_move_iterator(kind.begin()),
                std::make_move_iterator(kind.end()));
  });
  return rows;
}

goc::HTML Searchers::GetSearchItem(const ctx::Context& c,
                                   const searcher::SearchValue& value) const {
  goc::HTML item;
  forEachSource([&](const auto& source) {
    using E = typename std::decay_t<decltype(*source.Fetcher)>::Entity;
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
