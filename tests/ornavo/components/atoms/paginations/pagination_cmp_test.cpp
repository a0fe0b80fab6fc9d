/*
 * Tests the pagination atom and the URL helper it relies on. PaginationCmp::H reads item count,
 * page size and current page from a shared Pagination record. It builds a nav with previous and
 * next arrows around a window of page numbers broken by ellipses. Page hrefs come from the base
 * URL with its page query pair rewritten and the query re-encoded, and a base URL that fails to
 * parse raises. The arrows count from the page number in that URL, not from the record. Helpers
 * below pull the window and single hrefs out of the rendered markup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "ornavo/components/atoms/paginations/pagination_cmp.hpp"
#include "ornavo/components/atoms/paginations/url_reference.hpp"
#include "ornavo/goc/kit_panic.hpp"
#include "ornavo/goc/render.hpp"

namespace {

using components::atoms::paginations::PaginationCmp;
using components::atoms::paginations::PaginationMod;
using components::atoms::paginations::UrlReference;
using goc::Render;

// The int64 maximum, used to probe page arithmetic at the edge of the range.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Builds the component over a bare base Component, without a kit.
PaginationCmp pagination() {
  return PaginationCmp{std::make_shared<components::Component>()};
}

// By default the base URL mirrors the current page: no page pair on page 1, otherwise ?page=N. The
// record is held through a shared_ptr.
PaginationMod mod(std::int64_t items, std::int64_t perPage, std::int64_t current,
                  std::string baseUrl = "") {
  if (baseUrl.empty())
    baseUrl = current == 1 ? "/app/list" : "/app/list?page=" + std::to_string(current);
  return PaginationMod{std::make_shared<dat::Pagination>(dat::Pagination{items, perPage, current}),
                       baseUrl};
}

// The visible items of the page window: numbers and "..." for the ellipses.
std::string window(const std::string& html) {
  std::string out;
  // Matches either a page link's label, capturing its number, or aria-hidden, which the ellipsis
  // span carries. Arrow labels such as "Go to next page" fail to match because no number follows.
  std::regex item("aria-(?:label='(?:Current page|Go to page) (-?\\d+)'|hidden='true')");
  for (std::sregex_iterator it(html.begin(), html.end(), item), end; it != end; ++it) {
    if (!out.empty()) out += ' ';
    out += (*it)[1].matched ? (*it)[1].str() : "...";
  }
  return out;
}

std::string hrefOf(const std::string& html, const std::string& label) {
  std::smatch m;
  std::regex re("<a [^>]*aria-label='" + label + "'[^>]*href='([^']*)'");
  return std::regex_search(html, m, re) ? m[1].str() : "<none>";
}

// Example: 100 items at 10 per page make 10 pages. At page 5 the window is 1 2 3, then 4 5 6
// around the current page, an ellipsis, and 8 9 10. At page 6 the neighbours 5 6 7 run into 8 9 10
// with no gap. 70 items show all seven pages.
TEST(Pagination, WindowsOfPages) {
  struct Case {
    std::int64_t items, perPage, current;
    std::string want;
  } cases[] = {
      {16, 15, 1, "1 2"},
      {100, 10, 1, "1 2 3 ... 8 9 10"},
      {100, 10, 5, "1 2 3 4 5 6 ... 8 9 10"},
      {100, 10, 6, "1 2 3 ... 5 6 7 8 9 10"},
      {100, 10, 10, "1 2 3 ... 8 9 10"},
      {200, 10, 10, "1 2 3 ... 9 10 11 ... 18 19 20"},
      {70, 10, 4, "1 2 3 4 5 6 7"},
      {100, 10, 99, "1 2 3 ... 8 9 10 ... 98 99"},
      {kMax, 1, kMax, "1 2 3 ... 9223372036854775805 9223372036854775806 9223372036854775807"},
      {kMax, 1, 1, "1 2 3 ... 9223372036854775805 9223372036854775806 9223372036854775807"},
      {kMax, kMax - 1, kMax, "1 2 ... 9223372036854775806 9223372036854775807"},
      {30, 10, std::numeric_limits<std::int64_t>::min(),
       "-9223372036854775808 -9223372036854775807 ... 1 2 3"},
  };
  for (const auto& c : cases) {
    // Each row renders with the default URL, so URL and record agree on the current page.
    std::string html = Render(pagination().H(mod(c.items, c.perPage, c.current)));
    EXPECT_EQ(window(html), c.want) << c.items << "/" << c.perPage << " @" << c.current;
  }
}

TEST(Pagination, OnePageOrNoneGivesTheEmptyNode) {
  // One page (15 items at 15 per page), no items, or a negative count each render nothing.
  EXPECT_EQ(Render(pagination().H(mod(15, 15, 1))), "");
  EXPECT_EQ(Render(pagination().H(mod(0, 15, 1))), "");
  EXPECT_EQ(Render(pagination().H(mod(-5, 15, 1))), "");
}

TEST(Pagination, PerPageBelowOneRaises) {
  // A page size below 1 raises even with zero items, rather than yielding the empty node.
  for (std::int64_t perPage :
       {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min()}) {
    try {
      pagination().H(mod(0, perPage, 1));
      ADD_FAILURE() << perPage;
    } catch (const goc::KitPanic& e) {
      EXPECT_STREQ(e.what(), "Invalid Mod: pagination per page cannot be lower than 1");
    }
  }
}

TEST(Pagination, AbsentStateAndBadUrlRaise) {
  // A default mod, with no Pagination record, raises.
  EXPECT_THROW(pagination().H(PaginationMod{}), goc::KitPanic);
  try {
    // A malformed percent escape and a control character make the base URL unparsable.
    pagination().H(mod(100, 10, 2, "/app/list?page=2&x=%zz\x01"));
    ADD_FAILURE();
  } catch (const goc::KitPanic& e) {
    EXPECT_STREQ(e.what(), "Cannot parse base url");
  }
}

TEST(Pagination, FirstPageMarkupExactly) {
  // On page 1 the previous arrow is a disabled span. Page links carry ?page=N even for page 1,
  // whose base URL has no page pair.
  std::string html = Render(pagination().H(mod(16, 15, 1)));
  EXPECT_EQ(
      html,
      "<nav aria-label='Pagination navigation' role='navigation'>"
      "<div class='flex -space-x-px text-scale-7'>"
      "<span aria-disabled='true' aria-label='Previous page (disabled)' class='border px-4 py-2 "
      "rounded-l-md bg-scale-0 inline-flex items-center text-sm font-medium transition-colors "
      "opacity-50 cursor-not-allowed text-gray-400'>‹</span>"
      "<a aria-current='page' aria-label='Current page 1' class='border px-4 py-2 cursor-pointer "
      "inline-flex items-center text-sm font-medium transition-colors bg-blue-50 text-blue-600' "
      "href='/app/list?page=1'>1</a>"
      "<a aria-label='Go to page 2' class='border px-4 py-2 cursor-pointer inline-flex "
      "items-center text-sm font-medium transition-colors bg-scale-0 hover:bg-scale-1' "
      "href='/app/list?page=2'>2</a>"
      "<a aria-label='Go to next page' class='border rounded-r-md px-4 py-2 bg-scale-0 "
      "inline-flex items-center text-sm font-medium transition-colors cursor-pointer "
      "hover:bg-scale-1' href='/app/list?page=2'>›</a>"
      "</div></nav>");
}

TEST(Pagination, EllipsisMarkup) {
  EXPECT_EQ(Render(pagination().paginationEllipsis()),
            "<span aria-hidden='true' class='border px-4 py-2 bg-scale-0 inline-flex items-center "
            "text-sm font-medium text-gray-500'>...</span>");
}

TEST(Pagination, ArrowsKeepTheQueryAndCountFromTheUrl) {
  // The table on page 10 of 200 items, its URL still saying page 2: the arrows count from the URL.
  std::string html = Render(
      pagination().H(mod(200, 10, 10, "/app/list-gardens?filters[fields][name][eq]=rose&page=2")));
  // The window follows the record's page 10, while the arrows below follow the URL's page 2,
  // giving 3 and 1.
  EXPECT_EQ(window(html), "1 2 3 ... 9 10 11 ... 18 19 20");
  // Brackets are percent-encoded and & becomes &amp; inside the attribute.
  EXPECT_EQ(hrefOf(html, "Go to next page"),
            "/app/list-gardens?filters%5Bfields%5D%5Bname%5D%5Beq%5D=rose&amp;page=3");
  EXPECT_EQ(hrefOf(html, "Go to previous page"),
            "/app/list-gardens?filters%5Bfields%5D%5Bname%5D%5Beq%5D=rose&amp;page=1");

  html = Render(pagination().H(mod(100, 10, 10)));
  // On the last page next is disabled, and previous counts from the URL's page 10 down to 9.
  EXPECT_NE(html.find("aria-label='Next page (disabled)'"), std::string::npos);
  EXPECT_EQ(hrefOf(html, "Go to previous page"), "/app/list?page=9");
  EXPECT_EQ(hrefOf(html, "Go to page 2"), "/app/list?page=2");

  // Pairs after "page" stay after it, and the fragment stays last.
  html = Render(pagination().H(mod(100, 10, 3, "/app/list?b=x%20y&page=3&z=1&z=2#top")));
  // %20 re-encodes as +, keys come out sorted, the repeated z values keep their order, and the
  // fragment is carried over.
  EXPECT_EQ(hrefOf(html, "Go to page 10"), "/app/list?b=x+y&amp;page=10&amp;z=1&amp;z=2#top");
  EXPECT_EQ(hrefOf(html, "Go to next page"), "/app/list?b=x+y&amp;page=4&amp;z=1&amp;z=2#top");

  // An unreadable page value sends both arrows to page 1.
  html = Render(pagination().H(mod(100, 10, 3, "/app/list?page=abc")));
  EXPECT_EQ(hrefOf(html, "Go to previous page"), "/app/list?page=1");
  EXPECT_EQ(hrefOf(html, "Go to next page"), "/app/list?page=1");
}

TEST(Pagination, HugePagesNeverOverflow) {
  // At the int64 maximum, next is disabled and previous is max - 1; no step past the range
  // happens.
  const std::string max = std::to_string(kMax);
  std::string html = Render(pagination().H(mod(kMax, 1, kMax)));
  EXPECT_NE(html.find("aria-label='Next page (disabled)'"), std::string::npos);
  EXPECT_EQ(hrefOf(html, "Go to previous page"), "/app/list?page=" + std::to_string(kMax - 1));
  EXPECT_EQ(hrefOf(html, "Current page " + max), "/app/list?page=" + max);

  // The URL's page beyond the range reads as the largest page; the arrows stay in range.
  html = Render(pagination().H(mod(kMax, 1, kMax - 5, "/x?page=99999999999999999999999")));
  EXPECT_EQ(hrefOf(html, "Go to next page"), "/x?page=" + max);
  EXPECT_EQ(hrefOf(html, "Go to previous page"), "/x?page=" + std::to_string(kMax - 1));
  // A page far below the range also sends both arrows to page 1.
  html = Render(pagination().H(mod(kMax, 1, 5, "/x?page=-99999999999999999999999")));
  EXPECT_EQ(hrefOf(html, "Go to previous page"), "/x?page=1");
  EXPECT_EQ(hrefOf(html, "Go to next page"), "/x?page=1");
}

TEST(Pagination, PageWindowSteps) {
  PaginationCmp p = pagination();
  // These steps append to the list they are given without sorting it, as the {9, 8} and {7, 1, 2}
  // results show.
  EXPECT_EQ(p.addSurroundingPages({}, 1, 5), (PaginationCmp::Pages{1, 2}));
  EXPECT_EQ(p.addSurroundingPages({}, 9, 5), (PaginationCmp::Pages{9, 8}));
  EXPECT_EQ(p.addFirstPages({}, 2), (PaginationCmp::Pages{1, 2}));
  EXPECT_EQ(p.addLastPages({7}, 2), (PaginationCmp::Pages{7, 1, 2}));
  // unique keeps the first occurrence of each page in its original order: {3, 1, 3, 2, 1} gives
  // {3, 1, 2}.
  EXPECT_EQ(p.unique({3, 1, 3, 2, 1}), (PaginationCmp::Pages{3, 1, 2}));
}

TEST(UrlReference, ChangesOnlyTheQuery) {
  struct Case {
    std::string in, want;
  } cases[] = {
      {"/app/list-gardens", "/app/list-gardens?page=2"},
      {"", "?page=2"},
      {"/a?b=1&a=2&a=1&page=7&page=8", "/a?a=2&a=1&b=1&page=2"},
      {"/a?q=x+y&z=%7e&;bad=1&&k", "/a?k=&page=2&q=x+y&z=~"},
      {"https://User@Example.com:8080/p%2Fq?x=1#frag ment",
       "https://User@Example.com:8080/p%2Fq?page=2&x=1#frag%20ment"},
      {"HTTP://h/a b", "http://h/a%20b?page=2"},
      {"//h/p", "//h/p?page=2"},
      {"mailto:someone", "mailto:someone?page=2"},
  };
  // Each URL is parsed, its page set to 2 and its query re-encoded. Keys come out sorted, values
  // keep their order within a key, and old page values are replaced. Pairs starting with ';' and
  // empty pairs are dropped, a key without '=' gets an empty value, and %7e decodes to ~. The
  // scheme is lowercased, but the host keeps its case. Spaces in the path and fragment become %20.
  for (const auto& c : cases) {
    auto url = UrlReference::Parse(c.in);
    ASSERT_TRUE(url) << c.in;
    auto query = UrlReference::ParseQuery(url->RawQuery);
    query["page"] = {"2"};
    url->RawQuery = UrlReference::EncodeQuery(query);
    EXPECT_EQ(url->String(), c.want) << c.in;
  }
}

TEST(UrlReference, RejectsWhatIsNoUrl) {
  // Each string is rejected: a bad or short escape, an empty scheme, a scheme starting with a
  // digit, a non-numeric port, an unclosed bracket, a newline, a space in the host, and a bad
  // escape in the fragment.
  for (std::string bad :
       std::vector<std::string>{"/a%zz", "/a%4", ":x", "1a:b", "http://h:port/", "http://[::1/",
                                std::string("/a\nb"), "http://a b/", "/x#%g1"})
    EXPECT_FALSE(UrlReference::Parse(bad)) << bad;
}

}  // namespace
