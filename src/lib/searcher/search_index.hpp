#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/lib/searcher/scope_item.hpp"
#include "src/lib/searcher/search_value.hpp"

namespace searcher {

// The rows of one build of the index, kept compact: every row's id and lower-case name live in
// one block of text, and a row is a few offsets into it and the number of its kind. A hit's
// whole row (its "garden_12" id, its page) is made only when a search finds it, so a build
// makes no string per row.
class SearchIndex {
 public:
  // Makes the page address of a row of the kind from its entity id.
  using UrlOf = std::function<std::string(std::string_view id)>;

  // Adds a kind of rows ("garden") and answers its number for Add.
  std::size_t AddKind(std::string model, UrlOf url);
  // Room for rows more rows of textBytes bytes of ids and names in all.
  void Reserve(std::size_t rows, std::size_t textBytes);
  // A row of the kind, after every row added before it; name is lowered here. scope: the
  // scope entries of the row, if it has any.
  void Add(std::size_t kind, std::string_view id, std::string_view name,
           std::vector<std::shared_ptr<ScopeItem>> scope = {});

  std::size_t Size() const { return rows_.size(); }
  std::size_t Kinds() const { return kinds_.size(); }
  std::string_view Model(std::size_t kind) const { return kinds_[kind].model; }
  std::size_t KindOf(std::size_t row) const { return rows_[row].kind; }
  // The lower-case name a query is matched against.
  std::string_view Text(std::size_t row) const {
    return {text_.data() + rows_[row].text, rows_[row].textSize};
  }
  std::string_view ModelId(std::size_t row) const {
    return {text_.data() + rows_[row].id, rows_[row].idSize};
  }
  // The row's scope entries; none for most rows.
  const std::vector<std::shared_ptr<ScopeItem>>& Scope(std::size_t row) const;
  // The whole row, as a search answers it.
  SearchValue Value(std::size_t row) const;

 private:
  struct Kind {
    std::string model;
    UrlOf url;
  };
  struct Row {
    std::uint32_t id;
    std::uint32_t text;
    std::uint32_t idSize;
    std::uint32_t textSize;
    std::uint32_t kind;
  };

  std::string text_;
  std::vector<Row> rows_;
  std::vector<Kind> kinds_;
  std::unordered_map<std::size_t, std::vector<std::shared_ptr<ScopeItem>>> scopes_;
};

}  // namespace searcher
