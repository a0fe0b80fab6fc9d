#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ornavo/components/component.hpp"
#include "ornavo/components/atoms/paginations/pagination_mod.hpp"

namespace components::atoms::paginations {

struct PaginationCmp {
  std::shared_ptr<const components::Component> Component;

  using Pages = std::vector<std::int64_t>;
  enum class PageOp { Set, Increment, Decrement };

  PaginationMod Mod() const { return {}; }
  // The row of page links, or the empty node when everything fits on one page.
  goc::HTML H(const PaginationMod& mod) const;

  Pages addSurroundingPages(Pages pages, std::int64_t current, std::int64_t last) const;
  Pages addFirstPages(Pages pages, std::int64_t last) const;
  Pages addLastPages(Pages pages, std::int64_t last) const;
  Pages reverse(Pages pages) const;
  Pages unique(const Pages& pages) const;
  std::vector<goc::HTML> buildPaginationItems(const PaginationMod& mod, const Pages& pages) const;
  goc::HTML paginationPageButton(const PaginationMod& mod, std::int64_t page) const;
  goc::HTML paginationPrevArrowButton(const PaginationMod& mod) const;
  goc::HTML paginationNextArrowButton(const PaginationMod& mod, std::int64_t last) const;
  goc::HTML paginationEllipsis() const;
  // BaseUrl with only its "page" value changed; raises when BaseUrl is not a URL.
  std::string changePageValue(const PaginationMod& mod, PageOp op, std::int64_t n) const;
};

}  // namespace components::atoms::paginations
