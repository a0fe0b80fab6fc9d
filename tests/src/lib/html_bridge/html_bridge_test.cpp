/*
 * Checks the bridge between library types and the kit's view types: form fields both ways, allowed
 * and active filters, pagination, table columns and form bags. The helpers flatten results into
 * text so that whole lists compare in one expectation. bridgeRaisedText turns a fault::Raised into
 * its message and key-value pairs. Converted form fields are expected to be new objects that share
 * no pointers with their input.
 */
#include "src/lib/html_bridge/html_bridge.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/jsoner/encode.hpp"

namespace {

// Writes each filter as Name/Text followed by its operations as name,label,widget, and ends each
// filter with ';'.
std::string bridgeFilterText(const std::vector<std::shared_ptr<dat::Filter>>& filters) {
  std::string out;
  for (const auto& f : filters) {
    out += f->Name + "/" + f->Text + ":";
    for (const auto& op : f->Operations) out += " " + op->Name + "," + op->Text + "," + op->Widget;
    out += ";";
  }
  return out;
}

std::string bridgeActiveText(const std::vector<std::shared_ptr<dat::ActiveFilter>>& filters) {
  std::string out;
  for (const auto& f : filters) {
    out += f->Kind + " " + f->FilterKey + " " + f->OperationKey + " " + f->Value + ";";
  }
  return out;
}

// Gives the structured error's text and its key=value pairs. If the raise carries no such error,
// it gives "bare: " plus what(); if f returns normally, it gives "no raise".
std::string bridgeRaisedText(const std::function<void()>& f) {
  try {
    f();
  } catch (const fault::Raised& r) {
    const auto err = erro::As(r.Err());
    if (!err) return "bare: " + std::string(r.what());
    std::string out = err->Text;
    for (const auto& kv : err->Kvts) out += " " + kv.Key + "=" + kv.Value;
    return out;
  }
  return "no raise";
}

// Field by field, Value and Data by what JSON makes of them.
void bridgeExpectSameField(const presenter::FormField& a, const presenter::FormField& b) {
  EXPECT_EQ(a.Key, b.Key);
  EXPECT_EQ(a.Label, b.Label);
  EXPECT_EQ(a.Hidden, b.Hidden);
  EXPECT_EQ(jsoner::Encode(a.Value), jsoner::Encode(b.Value));
  EXPECT_EQ(jsoner::Encode(a.Data), jsoner::Encode(b.Data));
  EXPECT_EQ(a.Indexes, b.Indexes);
  EXPECT_EQ(a.Template, b.Template);
  ASSERT_EQ(a.Children.size(), b.Children.size());
  for (std::size_t i = 0; i < a.Children.size(); ++i) {
    // Children must be distinct objects at every level, so a conversion that copied only the top
    // field would fail here.
    EXPECT_NE(a.Children[i], b.Children[i]);
    bridgeExpectSameField(*a.Children[i], *b.Children[i]);
  }
}

}  // namespace

TEST(HtmlBridgeFormFields, ThereAndBackGivesEqualFieldsOfTheirOwn) {
  auto child = std::make_shared<presenter::FormField>(presenter::FormField{
      .Key = "step1.crops.plant_id", .Value = std::string("4"), .Indexes = {1}, .Template = true});
  auto top = std::make_shared<presenter::FormField>(presenter::FormField{
      .Key = "step1", .Label = "Step1", .Hidden = true, .Data = 2.5, .Children = {child}});
  const presenter::FormFields fields = {top, std::make_shared<presenter::FormField>()};

  // Converts the whole tree to kit fields; the default field must keep an empty Value rather than
  // gain one.
  const auto kit = html_bridge::FormFields(fields, "new");
  ASSERT_EQ(kit.size(), 2u);
  EXPECT_EQ(kit[0]->Key, "step1");
  EXPECT_FALSE(kit[1]->Value.has_value());
  ASSERT_EQ(kit[0]->Children.size(), 1u);
  EXPECT_EQ(kit[0]->Children[0]->Indexes, std::vector<std::int64_t>{1});
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Converting back must give a new pointer whose fields, children and JSON for Value and Data
    // all match the original.
    const auto back = html_bridge::ConvertKitToLibFormField(*kit[i]);
    EXPECT_NE(back, fields[i]);
    bridgeExpectSameField(*back, *fields[i]);
  }
}

TEST(HtmlBridgeFormFields, PlainValuesTheKitHoldsComeBackWritable) {
  // Value and Data set on the kit side as a plain string and a bool must come back with the same
  // JSON.
  html_bridge::KitFormField kit{.Key = "k", .Value = std::string("a"), .Data = true};
  const auto back = html_bridge::ConvertKitToLibFormField(kit);
  EXPECT_EQ(jsoner::Encode(back->Value), R"("a")");
  EXPECT_EQ(jsoner::Encode(back->Data), "true");
}

TEST(HtmlBridgeAllowedFilters, OperationsPerKindLabelledByKey) {
  fetcher::FetcherMod mod;
  // A mod with no allowed filters gives an empty list.
  EXPECT_TRUE(html_bridge::AllowedFilters(mod).empty());
  mod.AllowedFilters.AddRelationIdFilter("garden_id");
  mod.AllowedFilters.AddIdFilter("id");
  mod.AllowedFilters.AddStringFilter("name");
  mod.AllowedFilters.AddIntegerFilter("size");
  mod.AllowedFilters.AddBooleanFilter("perennial");
  // Each filter's label is its key, and its operations depend on its kind. Relation id and boolean
  // filters get eq only, id and string filters add contains, and integer filters get eq and neq
  // labelled Is and Is not.
  EXPECT_EQ(bridgeFilterText(html_bridge::AllowedFilters(mod)),
            "garden_id/garden_id: eq,Equals,string;"
            "id/id: eq,Equals,string contains,Contains,string;"
            "name/name: eq,Equals,string contains,Contains,string;"
            "size/size: eq,Is,integer neq,Is not,integer;"
            "perennial/perennial: eq,Equals,boolean;");
}

TEST(HtmlBridgeAllowedFilters, RaisesForAKindItCannotOffer) {
  struct OddFilter : filter::Filter {
    std::string GetKey() const override { return "x"; }
    std::string_view TypeName() const override { return "OddFilter"; }
  };
  fetcher::FetcherMod odd;
  odd.AllowedFilters.Add(std::make_shared<OddFilter>());
  // A kind with no mapping raises with its TypeName as the type value, and a null entry reports
  // type=nil.
  EXPECT_EQ(bridgeRaisedText([&] { html_bridge::AllowedFilters(odd); }),
            "Filter kind is not allowed type=OddFilter");
  fetcher::FetcherMod empty;
  empty.AllowedFilters.Add(nullptr);
  EXPECT_EQ(bridgeRaisedText([&] { html_bridge::AllowedFilters(empty); }),
            "Filter kind is not allowed type=nil");
}

TEST(HtmlBridgeActiveFilters, ShownKindsInOrderListMembershipLeftOut) {
  fetcher::FetcherMod mod;
  EXPECT_TRUE(html_bridge::ActiveFilters(mod).empty());
  mod.ExactStringValueFilter("name", "Rose");
  mod.InStringValuesFilter("id", {"1", "2"});
  mod.Filters.emplace_back(fetcher::UnequalStringValueFilter{"size", "4"});
  mod.Filters.emplace_back(fetcher::NotInStringValuesFilter{"id", {"3"}});
  mod.ContainsStringValueFilter("description", "red");
  mod.ExactIntegerValueFilter("size", -3);
  mod.ExactBooleanValueFilter("perennial", false);
  // Filters come out in the order they were added, except the two list-membership filters, which
  // are dropped. The unequal filter shows as an exact string filter with the neq operation.
  EXPECT_EQ(bridgeActiveText(html_bridge::ActiveFilters(mod)),
            "ExactStringValueFilter name eq Rose;"
            "ExactStringValueFilter size neq 4;"
            "ContainsStringValueFilter description contains red;"
            "ExactIntegerValueFilter size eq -3;"
            "ExactBooleanValueFilter perennial eq false;");

  fetcher::FetcherMod odd;
  odd.Filters.emplace_back(fetcher::AbsentValueFilter{});
  // AbsentValueFilter has no shown form and raises "Unknown filter" with no key-value pairs.
  EXPECT_EQ(bridgeRaisedText([&] { html_bridge::ActiveFilters(odd); }), "Unknown filter");
}

TEST(HtmlBridge, PaginationColumnsAndBag) {
  fetcher::FetcherPagination pagination{.Total = 41, .Page = 3, .PerPage = 20, .LastPage = 3};
  pagination.Modulation.ExactBooleanValueFilter("perennial", true);
  // Total, Page and PerPage map to ItemsCount, CurrentPage and PerPage, and the modulation's
  // filters become the page's active filters.
  const auto kitPage = html_bridge::ConvertPagination(pagination);
  EXPECT_EQ(kitPage->ItemsCount, 41);
  EXPECT_EQ(kitPage->PerPage, 20);
  EXPECT_EQ(kitPage->CurrentPage, 3);
  EXPECT_EQ(bridgeActiveText(kitPage->ActiveFilters), "ExactBooleanValueFilter perennial eq true;");

  const auto columns = html_bridge::TableColumns(
      {{.Key = "name", .Label = "Name", .Kind = "data", .Hidden = true, .Main = true}});
  ASSERT_EQ(columns.size(), 1u);
  EXPECT_EQ(columns[0]->Key, "name");
  EXPECT_EQ(columns[0]->Label, "Name");
  EXPECT_EQ(columns[0]->Kind, "data");
  EXPECT_TRUE(columns[0]->Hidden);
  // A column with no width given gets an empty Width.
  EXPECT_EQ(columns[0]->Width, "");

  form::FormBag bag;
  bag.Invalidations.push_back(
      std::make_shared<form::Invalidation>(form::Invalidation{"name", "m1"}));
  bag.Invalidations.push_back(std::make_shared<form::Invalidation>(form::Invalidation{"id", "m2"}));
  // Invalidations keep their order, field and message.
  const auto kitBag = html_bridge::ConvertBag(bag);
  ASSERT_EQ(kitBag.Invalidations.size(), 2u);
  EXPECT_EQ(kitBag.Invalidations[1]->Field, "id");
  EXPECT_EQ(kitBag.Invalidations[1]->Message, "m2");
}
