/*
 * Tests the Presenter helpers that prepare form fields and columns for display. These cover
 * filtering columns, filling indexed name patterns, nesting flat fields into a tree by their
 * dotted keys, and finding, copying and removing template fields. presenterTestFields builds flat
 * fields from keys, and presenterTestTree prints a tree so a whole structure can be checked
 * against one string.
 */
#include "src/lib/presenter/presenter.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace {

std::vector<std::string> keysOf(const std::vector<presenter::Column>& columns) {
  std::vector<std::string> keys;
  for (const auto& c : columns) keys.push_back(c.Key);
  return keys;
}

}  // namespace

// The filter must match exactly: "main" or "sub" keeps the flagged columns in their order, while
// "Main" or "" keeps every column.
TEST(PresenterFilteredColumns, MainSubOrEverythingInOrder) {
  std::vector<presenter::Column> cols = {
      {.Key = "name", .Main = true, .Sub = true},
      {.Key = "created_at", .Main = true},
      {.Key = "garden_id", .Sub = true},
  };
  presenter::Presenter p;
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"main", {"name", "created_at"}},
      {"sub", {"name", "garden_id"}},
      {"Main", {"name", "created_at", "garden_id"}},
      {"", {"name", "created_at", "garden_id"}},
  };
  for (const auto& [filter, want] : cases)
    EXPECT_EQ(keysOf(p.FilteredColumns(cols, filter)), want) << filter;
}

namespace {

// Each key becomes its own shared FormField, so tests can compare pointers with what the Presenter
// returns.
presenter::FormFields presenterTestFields(std::initializer_list<std::string> keys) {
  presenter::FormFields fields;
  for (const auto& k : keys)
    fields.push_back(std::make_shared<presenter::FormField>(presenter::FormField{.Key = k}));
  return fields;
}

// Prints keys separated by spaces, with each field's children in parentheses after it; for example
// a parent with one child prints as "a(a.b)".
std::string presenterTestTree(const presenter::FormFields& fields) {
  std::string out;
  for (const auto& f : fields) {
    if (!out.empty()) out += ' ';
    out += f->Key;
    if (!f->Children.empty()) out += "(" + presenterTestTree(f->Children) + ")";
  }
  return out;
}

}  // namespace

// Each %d takes the next index. Extra indexes are ignored and placeholders with no index stay as
// %d; for example {7} turns the second pattern into form[a][7][b][%d].
TEST(PresenterNameViaIndexes, FillsThePlaceholdersInOrder) {
  presenter::Presenter p;
  const std::vector<std::tuple<std::string, std::vector<std::int64_t>, std::string>> cases = {
      {"form[step1][crops][%d][quantity]", {1}, "form[step1][crops][1][quantity]"},
      {"form[step3][emails][%d][email]", {0}, "form[step3][emails][0][email]"},
      {"form[a][%d][b][%d]", {12, -3}, "form[a][12][b][-3]"},
      {"form[name]", {4}, "form[name]"},
      {"form[a][%d][b][%d]", {7}, "form[a][7][b][%d]"},
  };
  for (const auto& [pattern, indexes, want] : cases) {
    EXPECT_EQ(p.NameViaIndexes(pattern, presenter::FormField{.Indexes = indexes}), want);
  }
}

// The parent key is everything before the last dot, so "step2." nests under "step2". Fields with
// no dot stay at the top, duplicates included.
TEST(PresenterTransformIntoTree, NestsUnderTheKeyBeforeTheLastDot) {
  presenter::Presenter p;
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, ""},
      {{"name", "id"}, "name id"},
      {{"step1", "step1.crops", "step1.crops.plant_id", "step1.grouped"},
       "step1(step1.crops(step1.crops.plant_id) step1.grouped)"},
      // A child can come before its own children are known.
      {{"a.b.c", "a", "a.b"}, "a(a.b(a.b.c))"},
      // Of two fields with one key the later one is the parent; both stay at the top.
      {{"step2", "step2", "step2.address"}, "step2 step2(step2.address)"},
      {{"step2", "step2."}, "step2(step2.)"},
  };
  for (const auto& [keys, want] : cases) {
    presenter::FormFields fields;
    for (const auto& k : keys)
      fields.push_back(std::make_shared<presenter::FormField>(presenter::FormField{.Key = k}));
    EXPECT_EQ(presenterTestTree(p.TransformIntoTree(fields)), want);
  }
}

// The tree is built from the given shared records, not from copies, and a child is appended after
// the children its parent already holds.
TEST(PresenterTransformIntoTree, KeepsTheRecordsItWasGivenAndAppendsAfterPresentChildren) {
  presenter::Presenter p;
  auto fields = presenterTestFields({"step1", "step1.crops"});
  auto early = std::make_shared<presenter::FormField>(presenter::FormField{.Key = "early"});
  fields[0]->Children.push_back(early);
  const auto top = p.TransformIntoTree(fields);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0], fields[0]);
  ASSERT_EQ(fields[0]->Children.size(), 2u);
  EXPECT_EQ(fields[0]->Children[0], early);
  EXPECT_EQ(fields[0]->Children[1], fields[1]);
}

// "step1.crops.plant_id" needs a field keyed "step1.crops"; without one, the raised error carries
// parent_key and key, in that order.
TEST(PresenterTransformIntoTree, RaisesForAMissingParent) {
  presenter::Presenter p;
  try {
    p.TransformIntoTree(presenterTestFields({"step1", "step1.crops.plant_id"}));
    FAIL() << "no raise";
  } catch (const fault::Raised& r) {
    const auto err = erro::As(r.Err());
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->Text, "Cannot find parent form field");
    ASSERT_EQ(err->Kvts.size(), 2u);
    EXPECT_EQ(err->Kvts[0].Key, "parent_key");
    EXPECT_EQ(err->Kvts[0].Value, "step1.crops");
    EXPECT_EQ(err->Kvts[1].Key, "key");
    EXPECT_EQ(err->Kvts[1].Value, "step1.crops.plant_id");
  }
}

// Only fields with Template set and a key under "step1.crops" are found, in list order, and the
// step3 template is left out.
TEST(PresenterTemplates, FindCopyAndTrim) {
  presenter::Presenter p;
  auto fields = presenterTestFields({"step1.crops", "step1.crops.plant_id", "step1.cropsx.a",
                                     "step1.crops.quantity", "step3.emails.email"});
  fields[1]->Template = fields[3]->Template = fields[4]->Template = true;
  fields[1]->Label = "Plant";
  fields[1]->Value = std::string("v");
  fields[1]->Children = presenterTestFields({"stray"});

  const auto found = p.FindTemplatesByKeyPrefix("step1.crops", fields);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], fields[1]);
  EXPECT_EQ(found[1], fields[3]);

  // The copy keeps Key, Label and Value, takes the given indexes, and drops both Children and the
  // Template flag.
  const auto copy = p.FormFieldFromTemplate(*fields[1], {2});
  EXPECT_EQ(copy->Key, "step1.crops.plant_id");
  EXPECT_EQ(copy->Label, "Plant");
  EXPECT_EQ(jsoner::Encode(copy->Value), R"("v")");
  EXPECT_EQ(copy->Indexes, std::vector<std::int64_t>{2});
  EXPECT_TRUE(copy->Children.empty());
  EXPECT_FALSE(copy->Template);

  // Every template field is removed along with its children, such as "stray", and the rest keep
  // their order.
  EXPECT_EQ(presenterTestTree(p.TrimTemplates(fields)), "step1.crops step1.cropsx.a");
}
