/*
 * Builds a compact search index. Each row's id and lowered name are appended next to each other in
 * one shared text buffer, and the row keeps only 32-bit offsets, lengths and a kind number. Kinds
 * hold the model name and its URL builder. Scopes are kept in a map only for the rows that have
 * one. Value puts a row back together as a SearchValue.
 */
#include "src/lib/searcher/search_index.hpp"

#include <limits>
#include <utility>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "src/lib/searcher/lower_case.hpp"

namespace searcher {

std::size_t SearchIndex::AddKind(std::string model, UrlOf url) {
  kinds_.push_back(Kind{std::move(model), std::move(url)});
  // The returned position is the kind number that Add expects.
  return kinds_.size() - 1;
}

void SearchIndex::Reserve(std::size_t rows, std::size_t textBytes) {
  // The reserve is added to the current sizes, so it can be called before each batch.
  rows_.reserve(rows_.size() + rows);
  text_.reserve(text_.size() + textBytes);
}

void SearchIndex::Add(std::size_t kind, std::string_view id, std::string_view name,
                      std::vector<std::shared_ptr<ScopeItem>> scope) {
  const std::size_t start = text_.size();
  text_.append(id);
  const std::size_t nameStart = text_.size();
  LowerCaseInto(name, text_);
  // Offsets are 32 bits wide: an index of 4 GiB of names is refused rather than misread.
  if (text_.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw fault::Raised(fault::NewPlain("the search index holds too much text"));
  }
  rows_.push_back(Row{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(nameStart),
                      static_cast<std::uint32_t>(id.size()),
                      static_cast<std::uint32_t>(text_.size() - nameStart),
                      static_cast<std::uint32_t>(kind)});
  // The new row's number is rows_.size() - 1. A row without scope takes no map entry.
  if (!scope.empty()) scopes_.emplace(rows_.size() - 1, std::move(scope));
}

const std::vector<std::shared_ptr<ScopeItem>>& SearchIndex::Scope(std::size_t row) const {
  // The static empty vector allows a reference to be returned for rows without scope.
  static const std::vector<std::shared_ptr<ScopeItem>> kNone;
  const auto found = scopes_.find(row);
  return found == scopes_.end() ? kNone : found->second;
}

SearchValue SearchIndex::Value(std::size_t row) const {
  const Kind& kind = kinds_[rows_[row].kind];
  SearchValue value;
  value.ModelId = std::string(ModelId(row));
  value.Model = kind.model;
  // For example, model "garden" and ModelId "3" give "garden_3".
  value.Id = kind.model + "_" + value.ModelId;
  value.Text = std::string(Text(row));
  // Url stays empty when the kind has no URL builder.
  if (kind.url) value.Url = kind.url(value.ModelId);
  value.Scope = Scope(row);
  return value;
}

}  // namespace searcher
