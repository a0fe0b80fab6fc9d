/*
 * Checks that show presenters, got per entity type from presenters_test::Services through
 * Show<T>(), turn a field key and a record into an HTML cell through FieldByKey. Each expectation
 * is either literal markup or the rendering of the matching kit cell, so those cases follow the
 * kit rather than fixed strings. Dates must render exactly as the list presenter's ColumnByKey
 * renders them. Keys the entity lacks must raise fault::Raised with an "Invalid field" error that
 * carries the key.
 */
#include "src/srv/show_presenters/entity_show_presenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/fault/raised.hpp"
#include "src/srv/show_presenters/garden_task_show_presenter.hpp"
#include "src/srv/show_presenters/plant_show_presenter.hpp"
#include "src/srv/show_presenters/plant_task_show_presenter.hpp"
#include "src/srv/show_presenters/user_show_presenter.hpp"
#include "tests/src/srv/presenters/services.hpp"

using presenters_test::Html;

TEST(EntityShowPresenterTest, ValuesByKey) {
  presenters_test::Services s;
  mdl::PlantTask lone;
  mdl::PlantTask linked;
  linked.Plant = std::make_shared<mdl::Plant>();
  linked.Plant->Id = "4";
  linked.Plant->Name = "Basil";
  mdl::GardenTask task;
  task.StartDate = tempo::Instant::FromCivil(2024, 3, 5, 14, 7);
  mdl::Plant plant;
  plant.Data = R"({"k": "<v>"})";
  plant.Harvested = 2.5;
  plant.Reference = "R-1";

  // Each value is a lambda, so the call runs inside the loop below after all records are set up;
  // the case name is streamed on failure to tell the rows apart.
  const struct {
    const char* name;
    std::function<goc::HTML()> value;
    std::string html;
  } cases[] = {
      {"absent relation", [&] { return s.Show<mdl::PlantTask>()->FieldByKey("plant_id", lone); },
       ""},
      {"loaded relation", [&] { return s.Show<mdl::PlantTask>()->FieldByKey("plant_id", linked); },
       "<a href='/app/show-plant?id=4'>Basil</a>"},
      {"empty long text",
       [&] { return s.Show<mdl::GardenTask>()->FieldByKey("description", task); },
       Html(s.kit->Atoms.Cells.RichTextCell->RichTextCell(""))},
      {"JSON byte for byte", [&] { return s.Show<mdl::Plant>()->FieldByKey("data", plant); },
       Html(s.kit->Atoms.Cells.JsonCell->JsonCell(R"({"k": "<v>"})"))},
      {"schema", [&] { return s.Show<mdl::Plant>()->FieldByKey("planting_schema", plant); },
       "<span>WIP</span>"},
      {"decimal", [&] { return s.Show<mdl::Plant>()->FieldByKey("harvested", plant); },
       "<span>2.50</span>"},
      {"false flag", [&] { return s.Show<mdl::Plant>()->FieldByKey("perennial", plant); },
       Html(s.kit->Atoms.Cells.BooleanCell->BooleanCell(false))},
      {"plain text", [&] { return s.Show<mdl::Plant>()->FieldByKey("reference", plant); },
       "<span>R-1</span>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Html(c.value()), c.html) << c.name;
  // Besides matching the kit cell, the empty description's markup must contain the text "Open
  // text".
  EXPECT_NE(Html(s.Show<mdl::GardenTask>()->FieldByKey("description", task)).find("Open text"),
            std::string::npos);
}

TEST(EntityShowPresenterTest, DatesReadAsInTheLists) {
  presenters_test::Services s;
  mdl::GardenTask task;
  task.StartDate = tempo::Instant::FromCivil(2024, 3, 5, 14, 7);
  EXPECT_EQ(Html(s.Show<mdl::GardenTask>()->FieldByKey("start_date", task)),
            "<span>05/03/2024 14:07</span>");
  // Show and list must agree on the same record, so changing the format in only one of them breaks
  // this.
  EXPECT_EQ(Html(s.Show<mdl::GardenTask>()->FieldByKey("start_date", task)),
            Html(s.List<mdl::GardenTask>()->ColumnByKey("start_date", task)));
}

TEST(EntityShowPresenterTest, AnUnknownKeyIsAProgrammingError) {
  presenters_test::Services s;
  // A key that belongs to another entity, a capitalised key and the empty string must each throw.
  for (const char* key : {"description", "Name", ""}) {
    try {
      s.Show<mdl::User>()->FieldByKey(key, mdl::User{});
      ADD_FAILURE() << key;
    } catch (const fault::Raised& r) {
      const auto err = erro::As(r.Err());
      ASSERT_NE(err, nullptr) << key;
      EXPECT_EQ(err->Text, "Invalid field");
      // The error carries exactly one key-value pair, naming the rejected key.
      ASSERT_EQ(err->Kvts.size(), 1u);
      EXPECT_EQ(err->Kvts[0].Key, "key");
      EXPECT_EQ(err->Kvts[0].Value, key);
    }
  }
}
