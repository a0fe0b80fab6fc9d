/*
 * Checks the exact JSON the gardens list view writes for a list action's output. On success it
 * writes the serialized items, the list's column settings and the page record; on failure it
 * writes only the messages. Each test builds a fresh view through listGardensJsonView and compares
 * whole strings, so any change to key order, field names or escaping breaks them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "src/srv/json_views/list_gardens_json_view.hpp"
#include "src/srv/json_views/list_json_view.hpp"
#include "src/srv/serializers/garden_serializer.hpp"

namespace json_views {
namespace {

// The view needs its serializer set before Json is called. The garden serializer turns each garden
// into the snake_case item object in the expected bytes, with unset timestamps written as the zero
// time.
ListGardensJsonView listGardensJsonView() {
  ListGardensJsonView view;
  view.Serializer = std::make_shared<serializers::GardenSerializer>();
  return view;
}

TEST(ListJsonViewTest, APageWritesItemsListAndPaginationWithTheRead) {
  maes::ListGardensMaeOut out;
  out.Success = true;
  auto garden = std::make_shared<mdl::Garden>();
  garden->Id = "1";
  garden->Name = "A&B";
  out.Response.Gardens = {garden};
  auto page = std::make_shared<fetcher::FetcherPagination>();
  page->Total = 1;
  page->Page = 1;
  page->PerPage = 15;
  page->LastPage = 1;
  page->Modulation.Paginated = true;
  page->Modulation.DefaultOrder = fetcher::FetcherOrderBy{"ASC", "name"};
  page->Modulation.AllowedFilters.AddIdFilter("id");
  // A filter added through ContainsStringValueFilter lands under Filters, apart from the
  // AllowedFilters entry added on the line above.
  page->Modulation.ContainsStringValueFilter("name", "A");
  out.Response.GardensPagination = page;
  out.Response.List.Columns = {std::make_shared<presenter::Column>(
      presenter::Column{.Key = "name", .Label = "Name", .Kind = "text", .Main = true})};
  const auto [bytes, err] = listGardensJsonView().Json(out);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(bytes,
            R"({"items":[{"id":"1","created_at":"0001-01-01T00:00:00Z",)"
            R"("updated_at":"0001-01-01T00:00:00Z","name":"A\u0026B","picture":""}],)"
            R"("list":{"Docs":null,"Columns":[{"Key":"name","Label":"Name","Kind":"text",)"
            R"("Hidden":false,"Main":true,"Sub":false}]},)"
            R"("page":{"Total":1,"Page":1,"PerPage":15,"LastPage":1,"Modulation":{)"
            R"("Paginated":true,"One":false,"Count":false,"Page":0,"PerPage":0,)"
            R"("DefaultOrder":{"Order":"ASC","Column":"name"},"Relations":null,)"
            R"("Filters":[{"Column":"name","Value":"A"}],"AllowedFilters":[{"Key":"id"}],)"
            R"("OrderBys":null}}})");
}

// With Success true and nothing else set, the missing gardens list still becomes an empty array,
// while unset columns and pagination come out as null. Once Success is false, the same output
// yields only a null messages field.
TEST(ListJsonViewTest, AnEmptyPageIsAnEmptyArrayAndAFailureOnlyItsMessages) {
  maes::ListGardensMaeOut out;
  out.Success = true;
  EXPECT_EQ(listGardensJsonView().Json(out).first,
            R"({"items":[],"list":{"Docs":null,"Columns":null},"page":null})");
  out.Success = false;
  EXPECT_EQ(listGardensJsonView().Json(out).first, R"({"messages":null})");
}

}  // namespace
}  // namespace json_views
