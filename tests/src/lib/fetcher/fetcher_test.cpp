/*
 * Checks how the fetcher builds SQL: page selects with an inline count subquery, bare and ordered
 * selects, each filter kind's condition and arguments, quoting of identifiers, the list of known
 * operators, raw filter conversion, pagination limits, last-page arithmetic and MustHave.
 * gardenMod supplies the allowed filters and default order that raw filters are checked against.
 * raisedText turns a raised failure into comparable text. The storage-backed tests also run the
 * built statements on a database and compare them with the recorded texts.
 */
#include "src/lib/fetcher/fetcher.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

using fetcher::FetcherMod;
using fetcher::RawFilter;

// Listed in the order the page test scans the row's columns.
const std::vector<std::string> kGardenColumns{"id", "created_at", "updated_at", "name", "picture"};
const std::string kGardenSelect =
    R"(SELECT o."id", o."created_at", o."updated_at", o."name", o."picture" FROM gardens AS o)";

// Page 1 of 25 ordered by name, allowing one filter each of the id, string, integer, boolean and
// relation-id kinds.
FetcherMod gardenMod() {
  FetcherMod mod;
  mod.Page = 1;
  mod.PerPage = 25;
  mod.DefaultOrder = fetcher::FetcherOrderBy{"ASC", "name"};
  mod.AllowedFilters.AddIdFilter("id");
  mod.AllowedFilters.AddStringFilter("name");
  mod.AllowedFilters.AddIntegerFilter("size");
  mod.AllowedFilters.AddBooleanFilter("perennial");
  mod.AllowedFilters.AddRelationIdFilter("garden_id");
  return mod;
}

// Returns an erro error's Text, a marked text for any other error value, the bare text for misuse,
// and an empty string when nothing was raised.
std::string raisedText(const std::function<void()>& f) {
  try {
    f();
  } catch (const fault::Raised& r) {
    if (auto e = erro::As(r.Err())) return e->Text;
    // Misuse raises a bare text; any other error value is marked as one.
    return r.IsError() ? "error value: " + r.Text() : r.Text();
  }
  return "";
}

TEST(FetcherTest, PageReadAndItsCountAsTheListRunsThem) {
  sql_test::Storage s;
  for (const char* name : {"rose", "roses", "tulip", "rosa"}) {
    s.Exec("INSERT INTO gardens(name, picture) VALUES (?, '')", {std::string(name)});
  }
  s.sql->Clear();
  auto mod = gardenMod();
  mod.Page = 2;
  mod.PerPage = 1;
  // Worked: "ros" matches rose, roses and rosa but not tulip, so 3 rows. By name they order as
  // rosa, rose, roses. Page 2 at 1 per page is OFFSET 1, which is "rose".
  mod.ConvertRawFilters({{"fields", "name", "contains", "ros"}});

  auto [page, args] = s.fetcher->BuildCountedPage(mod, "gardens", kGardenColumns);
  EXPECT_EQ(page,
            R"(SELECT o."id", o."created_at", o."updated_at", o."name", o."picture", )"
            R"((SELECT COUNT(*) FROM gardens AS n WHERE n."name" LIKE ?) FROM gardens AS o )"
            R"(WHERE o."name" LIKE ? ORDER BY o."name" ASC LIMIT 1 OFFSET 1)");
  // The pattern is bound twice, once for the count subquery's WHERE and once for the outer one.
  EXPECT_EQ(args, (sql::Args{std::string("%ros%"), std::string("%ros%")}));
  // The count alone needs no order.
  mod.Count = true;
  auto [count, countArgs] = s.fetcher->BuildSelect(mod, "gardens", kGardenColumns);
  EXPECT_EQ(count, R"(SELECT COUNT(*) FROM gardens AS o WHERE o."name" LIKE ?)");

  // The page row carries the count of every matching row after its own columns.
  {
    auto [rows, err] = s.fetcher->Query(ctx::Background(), page, args);
    ASSERT_EQ(err, nullptr);
    ASSERT_TRUE(rows.Next());
    std::string id, name, picture;
    dbapi::NullString created, updated;
    std::int64_t total = -1;
    ASSERT_EQ(rows.Scan({&id, &created, &updated, &name, &picture, &total}), nullptr);
    EXPECT_EQ(name, "rose");
    // The total counts every matching row, not the one row of the page.
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(rows.Next());
  }
  std::int64_t total = -1;
  EXPECT_EQ(s.fetcher->QueryRow(ctx::Background(), count, countArgs).Scan({&total}), nullptr);
  EXPECT_EQ(total, 3);
  // The recorder saw exactly the two statements, in the order they ran.
  const auto ran = s.sql->Statements();
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0].Text, page);
  EXPECT_EQ(ran[1].Text, count);
}

TEST(FetcherTest, ReadsByIdAndBareReads) {
  fetcher::Fetcher f;
  auto one = gardenMod();
  one.ExactIdValueFilter("id", "7");
  // One adds LIMIT 1 but keeps the default order.
  one.One = true;
  EXPECT_EQ(f.BuildSelect(one, "gardens", kGardenColumns).first,
            kGardenSelect + R"( WHERE o."id" = ? ORDER BY o."name" ASC LIMIT 1)");

  FetcherMod bare;
  // A mod with no filters, order or pagination yields the plain column select.
  EXPECT_EQ(f.BuildSelect(bare, "gardens", kGardenColumns).first, kGardenSelect);

  FetcherMod ordered;
  ordered.DefaultOrder = fetcher::FetcherOrderBy{"ASC", "name"};
  // Explicit OrderBys replace the default order rather than extending it.
  ordered.OrderBys = {{"DESC", "created_at"}, {"ASC", "id"}};
  EXPECT_EQ(f.BuildSelect(ordered, "gardens", {"id"}).first,
            R"(SELECT o."id" FROM gardens AS o ORDER BY o."created_at" DESC, o."id" ASC)");
}

TEST(FetcherTest, EveryConditionKindRenders) {
  fetcher::Fetcher f;
  FetcherMod mod;
  mod.Filters = {
      fetcher::ExactStringValueFilter{"name", "a"},
      fetcher::ExactIntegerValueFilter{"size", -3},
      fetcher::ExactBooleanValueFilter{"perennial", true},
      fetcher::ContainsStringValueFilter{"name", "5%_"},
      fetcher::UnequalStringValueFilter{"name", "b"},
      fetcher::OperationStringValueFilter{"size", "4", ">="},
      fetcher::InStringValuesFilter{"id", {"1", "2", "3"}},
      fetcher::InIntegerValuesFilter{"size", {4, 5}},
      fetcher::NotInStringValuesFilter{"id", {}},
      fetcher::AbsentValueFilter{"garden_id"},
      fetcher::PresentValueFilter{"plant_id"},
  };
  auto [where, args] = f.Filters(mod, "o");
  EXPECT_EQ(where,
            R"(o."name" = ? AND o."size" = ? AND o."perennial" = ? AND o."name" LIKE ? AND )"
            R"(o."name" != ? AND o."size" >= ? AND o."id" IN (?,?,?) AND o."size" IN (?,?) AND )"
            R"(o."id" NOT IN () AND o."garden_id" IS NULL AND o."plant_id" IS NOT NULL)");
  // Worked: the boolean true binds as the string "1". Contains wraps "5%_" in '%' without escaping
  // its own '%' and '_'. The empty NOT IN list and the NULL checks add no arguments.
  const sql::Args want{std::string("a"), std::int64_t{-3}, std::string("1"), std::string("%5%_%"),
                       std::string("b"), std::string("4"), std::string("1"), std::string("2"),
                       std::string("3"), std::int64_t{4},  std::int64_t{5}};
  EXPECT_EQ(args, want);
  // No filters give an empty condition.
  EXPECT_EQ(f.Filters(FetcherMod{}, "").first, "");

  FetcherMod unprefixed;
  unprefixed.ExactStringValueFilter("name", "x");
  // An empty prefix leaves the quoted column without an alias.
  EXPECT_EQ(f.Filters(unprefixed, "").first, R"("name" = ?)");
}

TEST(FetcherTest, IdentifiersCannotLeaveTheirQuotesAndOnlyKnownOperatorsRender) {
  fetcher::Fetcher f;
  FetcherMod mod;
  mod.ExactStringValueFilter(R"(name" OR 1=1 --)", "x");
  // The embedded double quote is doubled, so the whole text stays one quoted identifier.
  EXPECT_EQ(f.Filters(mod, "o").first, R"(o."name"" OR 1=1 --" = ?)");

  FetcherMod op;
  op.Filters = {fetcher::OperationStringValueFilter{"size", "1", "= 1 OR 1 ="}};
  // An operator outside the known list raises instead of being written into the SQL.
  EXPECT_EQ(raisedText([&] { f.Filters(op, "o"); }), "Unknown filter operation");
}

TEST(FetcherTest, RawFiltersBecomeConditions) {
  struct Case {
    RawFilter raw;
    std::string where;  // empty: no condition
    sql::Args args;
  };
  const std::vector<Case> cases{
      {{"fields", "name", "contains", "ros"}, R"(o."name" LIKE ?)", {std::string("%ros%")}},
      {{"fields", "name", "eq", "Rose"}, R"(o."name" = ?)", {std::string("Rose")}},
      {{"fields", "name", "gt", "a"}, "", {}},
      {{"fields", "name", "EQ", "a"}, "", {}},
      {{"fields", "perennial", "eq", "true"}, R"(o."perennial" = ?)", {std::string("1")}},
      {{"fields", "perennial", "eq", "1"}, R"(o."perennial" = ?)", {std::string("1")}},
      {{"fields", "perennial", "eq", "yes"}, R"(o."perennial" = ?)", {std::string("0")}},
      {{"fields", "size", "eq", "-3"}, R"(o."size" = ?)", {std::int64_t{-3}}},
      {{"fields", "size", "eq", "+4"}, R"(o."size" = ?)", {std::int64_t{4}}},
      {{"fields", "size", "neq", "07"}, R"(o."size" != ?)", {std::string("7")}},
      {{"fields", "id", "eq", "12"}, R"(o."id" = ?)", {std::string("12")}},
      {{"fields", "id", "contains", "2"}, R"(o."id" LIKE ?)", {std::string("%2%")}},
      {{"fields", "garden_id", "eq", "3"}, R"(o."garden_id" = ?)", {std::string("3")}},
      {{"fields", "garden_id", "contains", "3"}, "", {}},
      {{"other", "unknown", "eq", "3"}, "", {}},
  };
  fetcher::Fetcher f;
  for (const auto& c : cases) {
    auto mod = gardenMod();
    mod.ConvertRawFilters({c.raw});
    auto [where, args] = f.Filters(mod, "o");
    EXPECT_EQ(where, c.where) << c.raw.Key << " " << c.raw.Operation << " " << c.raw.Value;
    EXPECT_EQ(args, c.args) << c.raw.Key << " " << c.raw.Operation << " " << c.raw.Value;
  }
}

TEST(FetcherTest, RawFilterFailures) {
  auto mod = gardenMod();
  EXPECT_EQ(raisedText([&] {
              // An unknown column raises, and so do a value with trailing letters, an empty value
              // and one beyond the 64-bit range. None of these leaves a filter behind.
              mod.ConvertRawFilters({{"fields", "colour", "gt", "x"}});
            }),
            "Cannot find a filter for the key");
  EXPECT_EQ(raisedText([&] {
              mod.ConvertRawFilters({{"fields", "size", "eq", "12a"}});
            }),
            "Invalid conversion");
  EXPECT_EQ(raisedText([&] {
              mod.ConvertRawFilters({{"fields", "size", "eq", ""}});
            }),
            "Invalid conversion");
  EXPECT_EQ(raisedText([&] {
              mod.ConvertRawFilters({{"fields", "size", "eq", "99999999999999999999"}});
            }),
            "Invalid conversion");
  EXPECT_TRUE(mod.Filters.empty());
}

TEST(FetcherTest, PaginationIsNormalisedAndSaturates) {
  fetcher::Fetcher f;
  struct Case {
    std::int64_t page, perPage;
    std::string want;
    std::int64_t page2, perPage2;
  };
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // Worked: page 3 at 15 gives OFFSET 30. A negative page and a zero size become page 1 of 25. The
  // size is capped at 100. The largest page saturates the offset at the 64-bit maximum instead of
  // overflowing. The mod's fields are rewritten to the normalised values.
  const std::vector<Case> cases{
      {3, 15, "LIMIT 15 OFFSET 30", 3, 15},
      {-3, 0, "LIMIT 25 OFFSET 0", 1, 25},
      {1, 500, "LIMIT 100 OFFSET 0", 1, 100},
      {kMax, 100, "LIMIT 100 OFFSET " + std::to_string(kMax), kMax, 100},
  };
  for (const auto& c : cases) {
    FetcherMod mod;
    mod.Page = c.page;
    mod.PerPage = c.perPage;
    EXPECT_EQ(f.Paginate(mod), c.want);
    EXPECT_EQ(mod.Page, c.page2);
    EXPECT_EQ(mod.PerPage, c.perPage2);
  }
}

TEST(FetcherTest, AHugePageReadsAsAnEmptyPage) {
  sql_test::Storage s;
  s.Exec(R"(INSERT INTO gardens(name, picture) VALUES ('a', ''))");
  FetcherMod mod;
  mod.Paginated = true;
  // The saturated offset still runs and yields no rows and no error.
  mod.Page = std::numeric_limits<std::int64_t>::max();
  auto [text, args] = s.fetcher->BuildSelect(mod, "gardens", kGardenColumns);
  auto [rows, err] = s.fetcher->Query(ctx::Background(), text, args);
  ASSERT_EQ(err, nullptr);
  EXPECT_FALSE(rows.Next());
  EXPECT_EQ(rows.Err(), nullptr);
}

TEST(FetcherTest, LastPageAndMustHave) {
  fetcher::Fetcher f;
  FetcherMod mod;
  mod.Page = 1;
  mod.PerPage = 15;
  // The last page is the total divided by 15 rounded up, and at least 1, so 16 gives 2 and 0 gives
  // 1.
  for (auto [total, last] : std::vector<std::pair<int, int>>{{0, 1}, {15, 1}, {16, 2}, {30, 2}}) {
    fetcher::FetcherPagination p;
    p.Total = total;
    EXPECT_EQ(f.CalculatePagination(p, mod).LastPage, last) << total;
    // CalculatePagination also copies the page size into the pagination it is given.
    EXPECT_EQ(p.PerPage, 15);
  }

  // MustHave passes when found. On false it raises "Must have" with the mod's filters as a JSON
  // key-value.
  f.MustHave(true, mod);
  mod.ExactIdValueFilter("id", "9");
  try {
    f.MustHave(false, mod);
    FAIL();
  } catch (const fault::Raised& r) {
    auto e = erro::As(r.Err());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Text, "Must have");
    ASSERT_EQ(e->Kvts.size(), 1u);
    EXPECT_EQ(e->Kvts[0].Key, "mod");
    EXPECT_EQ(e->Kvts[0].Value, R"([{"Column":"id","Value":"9"}])");
  }
}

}  // namespace
