/*
 * Exercises EntityPresenter through presenters_test::Services, which builds a presenter for any
 * kind on demand. The tests pin which columns a filter name selects and in what order, the HTML
 * each cell key renders for loaded, unloaded, unset and unknown values, the filter kinds each kind
 * offers in table order, and the markup a search hit gets from the presenter's search illustrer.
 */
#include "src/srv/presenters/entity_presenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/srv/presenters/garden_presenter.hpp"
#include "src/srv/presenters/garden_task_presenter.hpp"
#include "src/srv/presenters/plant_presenter.hpp"
#include "src/srv/presenters/plantation_presenter.hpp"
#include "src/srv/presenters/seed_program_presenter.hpp"
#include "src/srv/presenters/user_presenter.hpp"
#include "tests/src/srv/presenters/services.hpp"

namespace {

using presenters_test::Html;

// Reduces columns to their keys so that a whole order can be compared as one vector.
std::vector<std::string> entityPresenterKeys(const std::vector<presenter::Column>& columns) {
  std::vector<std::string> keys;
  for (const auto& c : columns) keys.push_back(c.Key);
  return keys;
}

}  // namespace

TEST(EntityPresenterTest, ColumnsFollowTheKindTableAndTheFilter) {
  presenters_test::Services s;
  const auto tasks = s.List<mdl::GardenTask>();
  const std::vector<std::string> mainKeys{"name", "start_date", "garden_id", "plantation_id"};
  EXPECT_EQ(entityPresenterKeys(tasks->Columns("main")), mainKeys);
  EXPECT_EQ(entityPresenterKeys(tasks->Columns("sub")), mainKeys);
  // Each of these names, including Main with a capital, returns all eight columns, from id through
  // plantation_id.
  for (const char* other : {"", "Main", "all"}) {
    EXPECT_EQ(entityPresenterKeys(tasks->Columns(other)),
              (std::vector<std::string>{"id", "created_at", "updated_at", "description", "name",
                                        "start_date", "garden_id", "plantation_id"}))
        << other;
  }
  // In the full list, index 6 is garden_id, a relation column marked for both the main and sub
  // views, while id at index 0 is in neither.
  const auto all = tasks->Columns("");
  EXPECT_EQ(all[6].Label, "Garden");
  EXPECT_EQ(all[6].Kind, "data");
  EXPECT_FALSE(all[6].Hidden);
  EXPECT_TRUE(all[6].Main && all[6].Sub);
  EXPECT_FALSE(all[0].Main || all[0].Sub);
  EXPECT_EQ(all[1].Label, "Created At");

  EXPECT_EQ(entityPresenterKeys(s.List<mdl::SeedProgram>()->Columns("main")),
            (std::vector<std::string>{"contact", "name", "plant_id"}));
  // Plant lists twelve columns in all, while User shows only one in main.
  EXPECT_EQ(s.List<mdl::Plant>()->Columns("").size(), 12u);
  EXPECT_EQ(s.List<mdl::User>()->Columns("main").size(), 1u);
}

TEST(EntityPresenterTest, CellsByKey) {
  presenters_test::Services s;
  const auto tasks = s.List<mdl::GardenTask>();
  mdl::GardenTask lone;
  lone.Name = "Weed <all>";
  // The last argument is an offset of 7200 seconds; the expected cell still reads 14:07, the time
  // as given in that offset, with the 59 seconds dropped.
  lone.StartDate = tempo::Instant::FromCivil(2024, 3, 5, 14, 7, 59, 0, 2 * 3600);
  mdl::GardenTask linked;
  linked.Garden = std::make_shared<mdl::Garden>();
  linked.Garden->Id = "7";
  linked.Garden->Name = "Back & yard";

  mdl::Plant plant;
  plant.Data = R"({"a":1})";
  plant.Harvested = 2.5;
  plant.Size = -3;
  mdl::Plantation plantation;
  plantation.PlantedAt = tempo::Instant::FromCivil(2024, 3, 5, 14, 7);

  // Each case pairs a name for the failure message with a deferred cell call and the exact HTML it
  // must render.
  const struct {
    const char* name;
    std::function<goc::HTML()> cell;
    std::string html;
  } cases[] = {
      {"garden not loaded", [&] { return tasks->ColumnByKey("garden_id", lone); },
       "<a href='/app/show-garden?id='></a>"},
      {"garden loaded", [&] { return tasks->ColumnByKey("garden_id", linked); },
       "<a href='/app/show-garden?id=7'>Back &amp; yard</a>"},
      {"plantation not loaded", [&] { return tasks->ColumnByKey("plantation_id", lone); },
       "<a href='/app/show-plantation?id='></a>"},
      {"date in its own zone", [&] { return tasks->ColumnByKey("start_date", lone); },
       "<span>05/03/2024 14:07</span>"},
      {"unset date", [&] { return tasks->ColumnByKey("created_at", lone); },
       "<span>01/01/0001 00:00</span>"},
      {"escaped text", [&] { return tasks->ColumnByKey("name", lone); },
       "<span>Weed &lt;all&gt;</span>"},
      {"unknown key", [&] { return tasks->ColumnByKey("Name", lone); }, "<td></td>"},
      {"key of another kind",
       [&] { return s.List<mdl::Garden>()->ColumnByKey("description", mdl::Garden{}); },
       "<td></td>"},
      {"schema not shown yet",
       [&] { return s.List<mdl::Plant>()->ColumnByKey("planting_schema", plant); },
       "<span>WIP</span>"},
      {"JSON as stored", [&] { return s.List<mdl::Plant>()->ColumnByKey("data", plant); },
       Html(s.kit->Atoms.Cells.TextCell->TextCell(R"({"a":1})"))},
      {"decimal", [&] { return s.List<mdl::Plant>()->ColumnByKey("harvested", plant); },
       "<span>2.50</span>"},
      {"integer", [&] { return s.List<mdl::Plant>()->ColumnByKey("size", plant); },
       "<span>-3</span>"},
      {"boolean", [&] { return s.List<mdl::Plant>()->ColumnByKey("perennial", plant); },
       Html(s.kit->Atoms.Cells.BooleanCell->BooleanCell(false))},
      {"planted at",
       [&] { return s.List<mdl::Plantation>()->ColumnByKey("planted_at", plantation); },
       "<span>05/03/2024 14:07</span>"},
  };
  // Renders each cell to text so that the markup is compared whole.
  for (const auto& c : cases) EXPECT_EQ(Html(c.cell()), c.html) << c.name;
}

// Filters come in the kind's table order and cover only some columns, such as no start_date filter
// for garden tasks.
TEST(EntityPresenterTest, FiltersInTableOrder) {
  presenters_test::Services s;
  // Renders each filter as key:TypeName so that key and kind are checked together.
  const auto kinds = [](const filter::Filters& f) {
    std::vector<std::string> out;
    for (const auto& item : f.Items)
      out.push_back(item->GetKey() + ":" + std::string(item->TypeName()));
    return out;
  };
  EXPECT_EQ(
      kinds(s.List<mdl::GardenTask>()->Filters(ctx::Background())),
      (std::vector<std::string>{"id:IdFilter", "name:StringFilter", "garden_id:RelationIdFilter",
                                "plantation_id:RelationIdFilter"}));
  EXPECT_EQ(kinds(s.List<mdl::Plant>()->Filters(ctx::Background())),
            (std::vector<std::string>{"id:IdFilter", "exposition:StringFilter", "name:StringFilter",
                                      "perennial:BooleanFilter", "reference:StringFilter",
                                      "size:IntegerFilter"}));
}

// The search row is left default; the hit is drawn from the entity's name and kind alone.
TEST(EntityPresenterTest, SearchDrawsTheHitWithItsIllustrer) {
  presenters_test::Services s;
  auto garden = std::make_shared<mdl::Garden>();
  garden->Name = "Big Tomato";
  searcher::SearchValue row;
  EXPECT_EQ(Html(s.List<mdl::Garden>()->Search(ctx::Background(), row, garden)),
            "<div class='flex flex-row space-x-1'><span>Big Tomato</span>"
            "<div class='text-scale-7 italic'>as Garden</div></div>");
}
