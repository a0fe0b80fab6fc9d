/*
 * Tests the binder, which reads posted form values and query values into typed values. Posted
 * builds a context for a url-encoded POST body and Get builds one for a GET target. The string
 * reader records each key's presence in the InContext, in reading order. The posted time and
 * decimal readers turn unreadable text into the unset value and note it, while the query readers
 * raise fault::Raised. The integer readers never fail and clamp to the int64 range, and the
 * nested, column and filter readers pull keys out of bracketed names.
 */
#include "src/lib/binder/binder.hpp"

#include <gtest/gtest.h>

#include "src/lib/reflect/fields.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/fault/raised.hpp"
#include "src/lib/engine/request.hpp"

namespace {

// The container wires a service by the fields it lists; a field left out would stay empty.
static_assert(reflect::FieldListIsComplete<binder::Binder>());

using binder::Binder;
using engine::Context;

// The form content type makes the binder read the body as a posted form; the target defaults to
// "/p".
Context Posted(std::string body, std::string target = "/p") {
  auto request = engine::NewRequest("POST", std::move(target), std::move(body));
  request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
  return Context(std::move(request));
}

Context Get(std::string target) {
  return Context(engine::NewRequest("GET", std::move(target)));
}

TEST(BinderTest, StringFieldRecordsPresenceInReadingOrder) {
  const Binder b;
  in_context::InContext ic;
  // The first key is posted as %5B/%5D escapes, so names are decoded before they are matched; its
  // empty value still counts as present.
  const Context c = Posted("form%5Bname%5D=&form[size]=big");
  EXPECT_EQ(b.PostFormStringField("form[name]", c, ic), "");
  EXPECT_EQ(b.PostFormStringField("form[missing]", c, ic), "");
  EXPECT_EQ(b.PostFormStringField("form[size]", c, ic), "big");
  // A typed reader must not add a fourth entry to RequestPresence.
  b.PostFormIntegerField("form[size]", c, ic);  // typed readers record nothing

  // Expected entries: present, absent, present for name, missing and size, each under the section
  // "form".
  ASSERT_EQ(ic.RequestPresence.size(), 3u);
  const bool want[] = {true, false, true};
  const char* keys[] = {"form[name]", "form[missing]", "form[size]"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ic.RequestPresence[i]->Section, "form");
    EXPECT_EQ(ic.RequestPresence[i]->Key, keys[i]);
    EXPECT_EQ(ic.RequestPresence[i]->Presence, want[i]) << keys[i];
  }
}

TEST(BinderTest, TimeFields) {
  const Binder b;
  in_context::InContext ic;
  auto at = [&](std::string value) {
    // Each call posts "form[t]=" followed by the value and shares one InContext, so any notes pile
    // up.
    return b.PostFormTimeField("form[t]", Posted("form[t]=" + value), ic);
  };
  // %3A decodes to a colon; seconds may be left out.
  EXPECT_EQ(at("2024-03-05T07%3A30"), tempo::Instant::FromCivil(2024, 3, 5, 7, 30));
  // Text without a zone is read with offset 0.
  EXPECT_EQ(at("2024-03-05T07:30").Offset(), 0);
  EXPECT_EQ(at("2024-03-05T07:30:15"), tempo::Instant::FromCivil(2024, 3, 5, 7, 30, 15));
  // Empty or missing is the unset time, not a date nobody chose.
  EXPECT_TRUE(at("").IsZero());
  EXPECT_TRUE(b.PostFormTimeField("form[none]", Posted(""), ic).IsZero());
  // An empty value and a missing field give the unset time without being noted as unreadable.
  EXPECT_TRUE(ic.UnreadableValues.empty());
  EXPECT_TRUE(b.QueryTimeField("t", Get("/p?t="), ic).IsZero());
  EXPECT_EQ(b.QueryTimeField("t", Get("/p?t=2024-03-05T07:30"), ic),
            tempo::Instant::FromCivil(2024, 3, 5, 7, 30));
  // The query reader raises on unreadable text instead of noting it.
  EXPECT_THROW(b.QueryTimeField("t", Get("/p?t=tomorrow"), ic), fault::Raised);
}

// A posted value its reader cannot read gives the unset value and is noted for the form's
// validation, in reading order; nothing is raised.
TEST(BinderTest, UnreadablePostedValuesAreNotedNotRaised) {
  const Binder b;
  in_context::InContext ic;
  // An hour without its leading zero, month 13, a five-digit year and a word are all refused.
  const char* dates[] = {"2024-03-05T7:30", "2024-13-05T07:30", "20000-01-01T00:00", "tomorrow"};
  for (const char* bad : dates) {
    EXPECT_TRUE(b.PostFormTimeField("form[t]", Posted(std::string("form[t]=") + bad), ic).IsZero())
        << bad;
  }
  // Here the empty string is posted as "form[d]=", so it is noted, whereas a field that is missing
  // reads as 0 with no note.
  const char* decimals[] = {"", "abc", "1.2.3", "inf", "0x10", "1e", "1e400", "-", "."};
  for (const char* bad : decimals) {
    EXPECT_EQ(b.PostFormDecimalField("form[d]", Posted(std::string("form[d]=") + bad), ic), 0)
        << bad;
  }
  // Notes are kept in reading order: the four dates first, then the decimals.
  ASSERT_EQ(ic.UnreadableValues.size(), std::size(dates) + std::size(decimals));
  for (std::size_t i = 0; i < std::size(dates); ++i) {
    EXPECT_EQ(ic.UnreadableValues[i].Key, "form[t]");
    EXPECT_EQ(ic.UnreadableValues[i].Text, dates[i]);
    EXPECT_EQ(ic.UnreadableValues[i].Problem, "this is not a date and time");
  }
  for (std::size_t i = 0; i < std::size(decimals); ++i) {
    const auto& noted = ic.UnreadableValues[std::size(dates) + i];
    EXPECT_EQ(noted.Key, "form[d]");
    EXPECT_EQ(noted.Text, decimals[i]);
    // Only 1e400 overflows; every other entry is not a number at all.
    EXPECT_EQ(noted.Problem, std::string(decimals[i]) == "1e400" ? "this number is too large"
                                                                 : "this is not a number");
  }
  // Neither the time reader nor the decimal reader records presence.
  EXPECT_TRUE(ic.RequestPresence.empty());
}

TEST(BinderTest, DecimalFields) {
  const Binder b;
  in_context::InContext ic;
  auto posted = [&](std::string body) { return b.PostFormDecimalField("d", Posted(body), ic); };
  EXPECT_DOUBLE_EQ(posted("d=2.5"), 2.5);
  // %2B decodes to +, so "+1e3" reads as 1000.
  EXPECT_DOUBLE_EQ(posted("d=%2B1e3"), 1000);
  EXPECT_DOUBLE_EQ(posted("d=-.5"), -0.5);
  // An exponent too small to hold reads as 0 and is not noted, unlike 1e400, which overflows.
  EXPECT_DOUBLE_EQ(posted("d=1e-400"), 0);
  // A field that was not posted is 0, the value of a number nobody typed.
  EXPECT_DOUBLE_EQ(posted(""), 0);
  EXPECT_DOUBLE_EQ(posted("other=1"), 0);
  EXPECT_TRUE(ic.UnreadableValues.empty());

  EXPECT_DOUBLE_EQ(b.QueryDecimalField("d", Get("/p"), ic), 0);
  // With a repeated key, the first value, 3.25, is read and "x" is ignored.
  EXPECT_DOUBLE_EQ(b.QueryDecimalField("d", Get("/p?d=3.25&d=x"), ic), 3.25);
  // An empty query value raises, whereas an empty posted value is only noted.
  EXPECT_THROW(b.QueryDecimalField("d", Get("/p?d="), ic), fault::Raised);
}

TEST(BinderTest, IntegerFieldsNeverFail) {
  const Binder b;
  const in_context::InContext ic;
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const struct {
    std::string value;
    std::int64_t want;
  } cases[] = {
      {"%2B7", 7},
      {"-42", -42},
      {"12a", 0},
      {"", 0},
      {"-", 0},
      {"%207", 0},
      {"1.5", 0},
      {std::string(20, '9'), kMax},
      {"-" + std::string(20, '9'), kMin},
      {"9223372036854775807", kMax},
      {"9223372036854775808", kMax},
      {"-9223372036854775808", kMin},
      {"-9223372036854775809", kMin},
  };
  // Both readers must agree. Trailing text ("12a"), a lone sign, a leading space (%207 is " 7")
  // and a fraction all give 0. Twenty nines clamp to the int64 maximum, and one past either end
  // clamps to that end.
  for (const auto& tc : cases) {
    EXPECT_EQ(b.PostFormIntegerField("n", Posted("n=" + tc.value), ic), tc.want) << tc.value;
    EXPECT_EQ(b.QueryIntegerField("n", Get("/p?n=" + tc.value), ic), tc.want) << tc.value;
  }
  EXPECT_EQ(b.PostFormIntegerField("n", Posted(""), ic), 0);
}

TEST(BinderTest, BooleanJsonAndStringQueryFields) {
  const Binder b;
  const in_context::InContext ic;
  // Only "on" and "true", exactly, read as true; "True", "1", "yes" and the empty string read as
  // false.
  for (const char* yes : {"on", "true"}) {
    EXPECT_TRUE(b.PostFormBooleanField("f", Posted(std::string("f=") + yes), ic));
    EXPECT_TRUE(b.QueryBooleanField("f", Get(std::string("/p?f=") + yes), ic));
  }
  for (const char* no : {"True", "1", "yes", ""}) {
    EXPECT_FALSE(b.PostFormBooleanField("f", Posted(std::string("f=") + no), ic)) << no;
  }
  EXPECT_FALSE(b.QueryBooleanField("f", Get("/p"), ic));

  // The JSON reader keeps the decoded text as sent, even without its closing brace.
  EXPECT_EQ(b.PostFormJsonField("j", Posted("j=%7B%22a%22%3A1"), ic).Text, "{\"a\":1");
  EXPECT_EQ(b.PostFormJsonField("j", Posted(""), ic).Text, "");
  EXPECT_EQ(b.QueryJsonField("j", Get("/p?j=%5B1%5D"), ic).Text, "[1]");
  // + decodes to a space, and the first of the repeated values wins.
  EXPECT_EQ(b.QueryStringField("q", Get("/p?q=a+b&q=c"), ic), "a b");
  EXPECT_EQ(b.QueryStringField("q", Get("/p"), ic), "");
}

TEST(BinderTest, NestedFieldIndexesAndDynamicKeys) {
  const Binder b;
  // The body mixes real index keys with an empty index, text after the bracket and a different
  // list; the query holds its own index.
  const Context c = Posted(
      "form[step1][crops][0][plant_id]=1&form[step1][crops][0][quantity]=2"
      "&form[step1][crops][10][plant_id]=3&form[step1][crops][2][plant_id]=4"
      "&form[step1][crops][]=5&form[step1][crops]x=6&form[step1][other][7]=7",
      "/p?form[step1][crops][9][plant_id]=query");
  // Indexes are unique and sorted as text: 0 is posted twice but kept once, and "10" sorts before
  // "2"; the "[]", "crops]x" and "other" keys are skipped.
  EXPECT_EQ(b.PostFormNestedField(c, "form[step1][crops][%s]"),
            (std::vector<std::string>{"0", "10", "2"}));
  EXPECT_TRUE(b.PostFormNestedField(Posted(""), "form[step1][crops][%s]").empty());
  // The query reader takes the query's keys alone, by the same rule.
  EXPECT_EQ(b.QueryNestedField(c, "form[step1][crops][%s]"), (std::vector<std::string>{"9"}));
  // Index 1 appears twice but comes once, and the indexes are sorted, so "0" comes before "1".
  EXPECT_EQ(b.QueryNestedField(Get("/p?form[step3][emails][1][email]=a&form[step3][emails][0][email]=b"
                                   "&form[step3][emails][1][x]=c"),
                               "form[step3][emails][%s]"),
            (std::vector<std::string>{"0", "1"}));
  // DynamicKey puts the given index where %s stands.
  EXPECT_EQ(Binder::DynamicKey("form[step1][crops][%s][plant_id]", "2"),
            "form[step1][crops][2][plant_id]");
}

TEST(BinderTest, ColumnChoiceFromUrl) {
  const Binder b;
  // Only columns[visibility][...] keys count, in query order, with escaped brackets decoded;
  // "true" shows a column, and any other value, empty included, hides it.
  const auto columns = b.ExtractColumnsFromUrl(
      Get("/p?page=2&columns[visibility][name]=true&columns%5Bvisibility%5D%5Bsize%5D=false"
          "&columns[visibility][notes]=&redirect=/x"));
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0].Key, "name");
  EXPECT_FALSE(columns[0].Hidden);
  EXPECT_EQ(columns[1].Key, "size");
  EXPECT_TRUE(columns[1].Hidden);
  EXPECT_EQ(columns[2].Key, "notes");
  EXPECT_TRUE(columns[2].Hidden);
  // A query with no column keys gives an empty list.
  EXPECT_TRUE(b.ExtractColumnsFromUrl(Get("/p")).empty());
}

TEST(BinderTest, FiltersFromUrlKeepEncodedSeparatorsInValues) {
  const Binder b;
  // Values are decoded after the query is split, so %26 and %3D stay inside a value; + becomes a
  // space and %2B a plus.
  const auto filters = b.ExtractRawFiltersFromUrl(
      Get("/p?filters[fields][name][contains]=Tom%20%26%20Jerry&page=3"
          "&filters[fields][garden_id][eq]=3&filters[fields][a][eq]=x%3Dy"
          "&filters[fields][p][eq]=1+2%2B3&filters[fields][noop]=1&filters[fields][k][eq][z]=v"));
  // filters[fields][noop] has no operation and is dropped; the extra [z] after eq is ignored, so k
  // eq v is kept; five filters remain, in query order.
  ASSERT_EQ(filters.size(), 5u);
  const fetcher::RawFilter want[] = {{"fields", "name", "contains", "Tom & Jerry"},
                                     {"fields", "garden_id", "eq", "3"},
                                     {"fields", "a", "eq", "x=y"},
                                     {"fields", "p", "eq", "1 2+3"},
                                     {"fields", "k", "eq", "v"}};
  for (std::size_t i = 0; i < filters.size(); ++i) {
    EXPECT_EQ(filters[i].Type, want[i].Type);
    EXPECT_EQ(filters[i].Key, want[i].Key);
    EXPECT_EQ(filters[i].Operation, want[i].Operation);
    EXPECT_EQ(filters[i].Value, want[i].Value);
  }
}

TEST(BinderTest, MalformedQueryEscapeRaises) {
  const Binder b;
  try {
    // The bad escape sits in a key that is not a filter, yet it still raises, so the whole query
    // is decoded.
    b.ExtractRawFiltersFromUrl(Get("/p?filters[fields][a][eq]=1&x=%zz"));
    ADD_FAILURE() << "no failure raised";
  } catch (const fault::Raised& raised) {
    EXPECT_EQ(raised.Text(), "invalid URL escape \"%zz\"");
  }
  // A cut-off escape raises in the column reader too.
  EXPECT_THROW(b.ExtractColumnsFromUrl(Get("/p?columns[visibility][a]=%4")), fault::Raised);
}

}  // namespace
