/*
 * Renders the row of page links for a paged list. H reads the paging state from the mod and works
 * out the last page. It gathers the current page with its neighbours and the first and last three
 * pages, then sorts them and drops repeats. It then draws a previous arrow, the page buttons with
 * an ellipsis in each gap, and a next arrow inside a nav. Every link target comes from one
 * PageLinks, which parses BaseUrl once and rewrites only its "page" value; the link-building
 * member helpers parse BaseUrl again on each call.
 */
#include "ornavo/components/atoms/paginations/pagination_cmp.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "ornavo/components/atoms/paginations/url_reference.hpp"
#include "ornavo/goc/kit_panic.hpp"

namespace components::atoms::paginations {

using goc::Attr;
using goc::HTML;

namespace {

// Bounds for the saturating sum and the page reader, so page values clamp instead of wrapping.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Ends in a space so the colour classes that pageClass appends stay a separate class.
constexpr std::string_view kPageCss =
    "border px-4 py-2 cursor-pointer inline-flex items-center text-sm font-medium "
    "transition-colors ";
constexpr std::string_view kPrevCss =
    "border px-4 py-2 rounded-l-md bg-scale-0 inline-flex items-center text-sm font-medium "
    "transition-colors";
constexpr std::string_view kNextCss =
    "border rounded-r-md px-4 py-2 bg-scale-0 inline-flex items-center text-sm font-medium "
    "transition-colors";
// Both arrow suffixes start with a space because kPrevCss and kNextCss do not end in one.
constexpr std::string_view kLinkArrowCss = " cursor-pointer hover:bg-scale-1";
constexpr std::string_view kDisabledArrowCss = " opacity-50 cursor-not-allowed text-gray-400";

// Built by appending: GCC 12 reports a false overflow for std::string(view) + literal at -O2.
std::string pageClass(std::string_view colours) {
  std::string css(kPageCss);
  css.append(colours);
  return css;
}

// Page numbers come from the URL and may sit at either end of the 64-bit range.
std::int64_t addSaturated(std::int64_t a, std::int64_t b) {
  // Checks the headroom before adding: addSaturated(kMax, 1) gives kMax and addSaturated(kMin, -1)
  // gives kMin.
  if (b > 0 && a > kMax - b) return kMax;
  if (b < 0 && a < kMin - b) return kMin;
  return a + b;
}

// A decimal integer with an optional sign; anything else reads as 0, and a number beyond the
// 64-bit range reads as the nearest end of it.
std::int64_t readPage(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // A bare sign, such as "+" or "-", reads as 0, as does empty text.
  if (text.empty()) return 0;
  std::int64_t value = 0;
  for (char c : text) {
    // One non-digit anywhere, as in "3a", makes the whole text read as 0.
    if (c < '0' || c > '9') return 0;
    std::int64_t digit = c - '0';
    // Negatives are built downwards from 0 so that kMin, whose magnitude exceeds kMax, is read
    // without overflow; once a bound is reached, further digits keep it there, so
    // "99999999999999999999" reads as kMax.
    if (negative) {
      value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
    } else {
      value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
  }
  return value;
}

const dat::Pagination& paging(const PaginationMod& mod) {
  // Every renderer reaches the paging state through here, so a mod without Pagination raises
  // instead of dereferencing null.
  if (!mod.Pagination) throw goc::KitPanic("Invalid Mod: pagination is absent");
  return *mod.Pagination;
}

// BaseUrl taken apart once for all the links of a row: each link changes only its "page",
// whose digits need no escaping, so the address around them is written once. The query keeps
// its keys in byte order: the other pairs go before and after "page" as they are encoded.
class PageLinks {
 public:
  // Raises when BaseUrl does not parse. Example: "/list?z=2&page=3&a=1#top" gives head_
  // "/list?a=1&page=", tail_ "&z=2#top" and current_ 3.
  explicit PageLinks(const PaginationMod& mod) {
    auto url = UrlReference::Parse(mod.BaseUrl);
    if (!url) throw goc::KitPanic("Cannot parse base url");
    UrlReference::Query query = UrlReference::ParseQuery(url->RawQuery);
    const auto page = query.find("page");
    // Only the first "page" value counts; a missing or empty one means page 1.
    current_ =
        page == query.end() || page->second.front().empty() ? 1 : readPage(page->second.front());
    // The bounds of "page" leave out every value of that key, so page=2&page=5 is written back as
    // a single page.
    const UrlReference::Query before(query.begin(), query.lower_bound("page"));
    const UrlReference::Query after(query.upper_bound("page"), query.end());
    head_ = url->Head();
    head_ += '?';
    head_ += UrlReference::EncodeQuery(before);
    // The "&" goes in only when pairs precede "page", so a query with no other pairs yields
    // "?page=N".
    if (!before.empty()) head_ += '&';
    head_ += "page=";
    if (!after.empty()) {
      tail_ = '&';
      tail_ += UrlReference::EncodeQuery(after);
    }
    tail_ += url->Tail();
  }

  // Set uses n itself; Increment and Decrement step from the URL's page and use n only as the cap
  // for Increment. Every result is at least 1: with current_ 7 and n 5 Increment gives 5, and with
  // current_ 1 Decrement gives 1.
  std::string To(PaginationCmp::PageOp op, std::int64_t n) const {
    std::int64_t page = n;
    if (op == PaginationCmp::PageOp::Increment) page = addSaturated(current_, 1);
    if (op == PaginationCmp::PageOp::Decrement) page = addSaturated(current_, -1);
    if (page < 1) page = 1;
    if (op == PaginationCmp::PageOp::Increment && page > n) page = n;
    // Holds any int64 in decimal, at most 19 digits and a sign; page is at least 1 here.
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, page).ptr;
    std::string link;
    link.reserve(head_.size() + static_cast<std::size_t>(end - digits) + tail_.size());
    link += head_;
    link.append(digits, static_cast<std::size_t>(end - digits));
    link += tail_;
    return link;
  }

 private:
  std::string head_;
  std::string tail_;
  std::int64_t current_ = 1;
};

HTML pageButton(const Component& c, const PaginationMod& mod, std::int64_t page, std::string link) {
  const std::string number = std::to_string(page);
  Attr attrs{{"href", std::move(link)}};
  // The marked page is the one in the Pagination state, not the page read from BaseUrl, which only
  // drives the arrow targets.
  if (page == paging(mod).CurrentPage) {
    attrs["class"] = pageClass("bg-blue-50 text-blue-600");
    attrs["aria-label"] = "Current page " + number;
    attrs["aria-current"] = "page";
  } else {
    attrs["class"] = pageClass("bg-scale-0 hover:bg-scale-1");
    attrs["aria-label"] = "Go to page " + number;
  }
  return c.Cav("a", std::move(attrs), {number});
}

HTML prevArrowButton(const Component& c, const PaginationMod& mod, std::string link) {
  // At page 1 or below the arrow is a span without href, so it cannot be followed.
  if (paging(mod).CurrentPage > 1)
    return c.Cav("a",
                 Attr{{"aria-label", "Go to previous page"},
                      {"href", std::move(link)},
                      {"class", std::string(kPrevCss) + std::string(kLinkArrowCss)}},
                 {"‹"});
  return c.Cav("span",
               Attr{{"aria-label", "Previous page (disabled)"},
                    {"aria-disabled", "true"},
                    {"class", std::string(kPrevCss) + std::string(kDisabledArrowCss)}},
               {"‹"});
}

HTML nextArrowButton(const Component& c, const PaginationMod& mod, std::int64_t last,
                     std::string link) {
  // Once CurrentPage reaches last or passes it, the arrow is an inert span.
  if (paging(mod).CurrentPage < last)
    return c.Cav("a",
                 Attr{{"aria-label", "Go to next page"},
                      {"href", std::move(link)},
                      {"class", std::string(kNextCss) + std::string(kLinkArrowCss)}},
                 {"›"});
  return c.Cav("span",
               Attr{{"aria-label", "Next page (disabled)"},
                    {"aria-disabled", "true"},
                    {"class", std::string(kNextCss) + std::string(kDisabledArrowCss)}},
               {"›"});
}

}  // namespace

HTML PaginationCmp::H(const PaginationMod& mod) const {
  const dat::Pagination& p = paging(mod);
  if (p.PerPage < 1) throw goc::KitPanic("Invalid Mod: pagination per page cannot be lower than 1");
  // Nothing is drawn when ItemsCount is at most PerPage, zero items included.
  if (p.ItemsCount <= p.PerPage) return HTML{};
  // ItemsCount > PerPage >= 1, so neither step can overflow.
  const std::int64_t last = (p.ItemsCount - 1) / p.PerPage + 1;

  // CurrentPage is used unclamped. Example: 101 items at 10 per page give last 11, and CurrentPage
  // 6 collects 6, 5, 7, then 1, 2, 3, then 9, 10, 11.
  Pages pages = addSurroundingPages({}, p.CurrentPage, last);
  pages = addFirstPages(std::move(pages), last);
  pages = addLastPages(std::move(pages), last);
  // Sorted first, the repeated pages sit together: no set is needed to drop them.
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());

  PageLinks links(mod);
  Component::Nodes children;
  // The arrows, the pages and an ellipsis between each two of them at most.
  children.reserve(2 * pages.size() + 1);
  // Decrement ignores n, so the 0 only fills the parameter.
  children.push_back(prevArrowButton(*Component, mod, links.To(PageOp::Decrement, 0)));
  // For pages 1, 2, 3, 5, 6, 7, 9, 10, 11 an ellipsis lands between 3 and 5 and between 7 and 9;
  // adjacent pages get none.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // pages[i] > pages[i-1] >= min, so pages[i] - 1 cannot overflow.
    if (i > 0 && pages[i] > pages[i - 1] && pages[i] - 1 > pages[i - 1])
      children.push_back(paginationEllipsis());
    children.push_back(pageButton(*Component, mod, pages[i], links.To(PageOp::Set, pages[i])));
  }
  // last caps the Increment target, so the next link never points past the final page.
  children.push_back(nextArrowButton(*Component, mod, last, links.To(PageOp::Increment, last)));
  return Component->H(
      "nav", Attr{{"aria-label", "Pagination navigation"}, {"role", "navigation"}},
      Component::Nodes{Component->Dcs("flex -space-x-px text-scale-7", std::move(children))});
}

// current + 1 is taken only when current < last, and current - 1 only when current > 1, so neither
// overflows.
PaginationCmp::Pages PaginationCmp::addSurroundingPages(Pages pages, std::int64_t current,
                                                        std::int64_t last) const {
  pages.push_back(current);
  if (current > 1) pages.push_back(current - 1);
  if (current < last) pages.push_back(current + 1);
  return pages;
}

// Pushes 1 up to 3, fewer when last is smaller: last 2 gives 1, 2.
PaginationCmp::Pages PaginationCmp::addFirstPages(Pages pages, std::int64_t last) const {
  for (std::int64_t page = 1; page <= 3 && page <= last; ++page) pages.push_back(page);
  return pages;
}

PaginationCmp::Pages PaginationCmp::addLastPages(Pages pages, std::int64_t last) const {
  Pages tail;
  // Collects last, last - 1 and last - 2 while they stay above 0, then reverses them to ascending:
  // last 2 gives 2, 1, turned into 1, 2.
  for (std::int64_t back = 0; back < 3 && last > back; ++back) tail.push_back(last - back);
  for (std::int64_t page : reverse(std::move(tail))) pages.push_back(page);
  return pages;
}

PaginationCmp::Pages PaginationCmp::reverse(Pages pages) const {
  std::reverse(pages.begin(), pages.end());
  return pages;
}

// Keeps the first copy of each page in input order, while the sort and erase in H also orders
// them.
PaginationCmp::Pages PaginationCmp::unique(const Pages& pages) const {
  Pages out;
  std::unordered_set<std::int64_t> seen;
  for (std::int64_t page : pages)
    if (seen.insert(page).second) out.push_back(page);
  return out;
}

// The same page-and-ellipsis sequence H draws, without the arrows; each button parses BaseUrl
// again through changePageValue.
std::vector<HTML> PaginationCmp::buildPaginationItems(const PaginationMod& mod,
                                                      const Pages& pages) const {
  std::vector<HTML> items;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // pages[i] > pages[i-1] >= min, so pages[i] - 1 cannot overflow.
    if (i > 0 && pages[i] > pages[i - 1] && pages[i] - 1 > pages[i - 1])
      items.push_back(paginationEllipsis());
    items.push_back(paginationPageButton(mod, pages[i]));
  }
  return items;
}

HTML PaginationCmp::paginationPageButton(const PaginationMod& mod, std::int64_t page) const {
  return pageButton(*Component, mod, page, changePageValue(mod, PageOp::Set, page));
}

HTML PaginationCmp::paginationPrevArrowButton(const PaginationMod& mod) const {
  return prevArrowButton(*Component, mod, changePageValue(mod, PageOp::Decrement, 0));
}

HTML PaginationCmp::paginationNextArrowButton(const PaginationMod& mod, std::int64_t last) const {
  return nextArrowButton(*Component, mod, last, changePageValue(mod, PageOp::Increment, last));
}

// aria-hidden keeps assistive technology from announcing the dots.
HTML PaginationCmp::paginationEllipsis() const {
  return Component->Cav(
      "span",
      Attr{{"class",
            "border px-4 py-2 bg-scale-0 inline-flex items-center text-sm font-medium "
            "text-gray-500"},
           {"aria-hidden", "true"}},
      {"..."});
}

// Builds a fresh PageLinks on every call, so BaseUrl is parsed each time; H shares one PageLinks
// for the whole row.
std::string PaginationCmp::changePageValue(const PaginationMod& mod, PageOp op,
                                           std::int64_t n) const {
  return PageLinks(mod).To(op, n);
}

}  // namespace components::atoms::paginations
