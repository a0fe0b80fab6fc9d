/*
 * Checks that Params renders key/value pairs as a query string. An empty list gives nothing;
 * otherwise the result is "?" followed by the pairs in the given order, joined by "&", with keys
 * and values copied unescaped.
 */
#include "src/lib/urler/params.hpp"

#include <gtest/gtest.h>

namespace {

using urler::Params;
using urler::UrlParam;

TEST(Params, JoinsPairsInOrderWithoutEscaping) {
  EXPECT_EQ(Params({}), "");
  EXPECT_EQ(Params({{"a", "1"}, {"b", "2"}}), "?a=1&b=2");
  EXPECT_EQ(Params({{"q", "x y&z"}}), "?q=x y&z");
  EXPECT_EQ(Params({{"filters[fields][garden_id][eq]", "7"}}), "?filters[fields][garden_id][eq]=7");
  // A pair with an empty key and an empty value still gives its "=", so the result is never just
  // "?".
  EXPECT_EQ(Params({{"", ""}}), "?=");
}

TEST(UrlParam, EqualWhenBothTextsAre) {
  EXPECT_EQ((UrlParam{"a", "1"}), (UrlParam{"a", "1"}));
  EXPECT_NE((UrlParam{"a", "1"}), (UrlParam{"a", "2"}));
}

}  // namespace
