/*
 * Tests the generated table classes against a real SQLite schema through sql_test::Storage. Two
 * helpers follow the program's own reads and writes: readAll selects every column in Columns()
 * order and turns each row into an entity through an Eso, and insert drops the leading id column
 * and value before calling Create. The tests check how columns pair with fields, round trips of
 * gardens, garden tasks and plants, NULL storage of empty foreign keys, and the checks on a
 * plant's stored planting schema when it is read.
 */
#include "src/lib/table/table.hpp"

#include <gtest/gtest.h>

#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"
#include "src/srv/tables/garden_eso.hpp"
#include "src/srv/tables/garden_table.hpp"
#include "src/srv/tables/garden_task_eso.hpp"
#include "src/srv/tables/garden_task_table.hpp"
#include "src/srv/tables/plant_eso.hpp"
#include "src/srv/tables/plant_table.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

// Reads every row of a table through its table object, as the reads do.
template <class Table>
std::vector<std::shared_ptr<typename Table::Entity>> readAll(sql_test::Storage& s, const Table& t) {
  std::string columns;
  // Column names are double-quoted and joined with ", ", giving for example "id", "name".
  for (const auto& c : t.Columns()) columns += (columns.empty() ? "" : ", ") + ("\"" + c + "\"");
  auto [rows, err] = s.db->Query(ctx::Background(), "SELECT " + columns + " FROM " + t.Name(), {});
  if (err) throw std::runtime_error(err->Error());
  std::vector<std::shared_ptr<typename Table::Entity>> out;
  while (rows.Next()) {
    table::Eso<typename Table::Entity> eso;
    // EsoToPointers gives one scan target per column, in Columns() order, so the SELECT list and
    // the targets line up.
    if (auto scanErr = rows.Scan(t.EsoToPointers(eso))) throw std::runtime_error(scanErr->Error());
    out.push_back(t.EsoToEntity(eso));
  }
  return out;
}

template <class Table>
std::string insert(sql_test::Storage& s, const Table& t, const typename Table::Entity& e) {
  auto values = t.EntityToValues(e);
  auto columns = t.Columns();
  // The first column is id, as the Columns() check below shows; removing it and its value lets the
  // database assign the id.
  columns.erase(columns.begin());
  values.erase(values.begin());
  auto [id, n, err] = s.db->Create(ctx::Background(), nullptr, t.Name(), columns, values);
  if (err) throw std::runtime_error(err->Error());
  return id;
}

TEST(TableTest, ColumnsAndFieldsPairUp) {
  EXPECT_EQ(tables::PlantTable::Columns(),
            (std::vector<std::string>{"id", "created_at", "updated_at", "data", "description",
                                      "exposition", "harvested", "name", "perennial",
                                      "planting_schema", "reference", "size"}));
  EXPECT_EQ(tables::PlantTable::Fields(),
            (std::vector<std::string>{"Id", "CreatedAt", "UpdatedAt", "Data", "Description",
                                      "Exposition", "Harvested", "Name", "Perennial",
                                      "PlantingSchema", "Reference", "Size"}));
  // Index 6 is the seventh field, the one holding the garden foreign key.
  EXPECT_EQ(tables::GardenTaskTable::Fields()[6], "GardenId");
  EXPECT_EQ(tables::GardenTable::Name(), "gardens");
  mdl::Garden never;
  EXPECT_EQ(never.GetId(), "");
}

TEST(TableTest, AGardenReadsBackAsItWasWritten) {
  sql_test::Storage s;
  tables::GardenTable t;
  mdl::Garden g;
  g.Name = "Herb bed";
  g.Picture = "herbs.jpg";
  g.CreatedAt = tempo::Instant::FromCivil(2024, 3, 1, 14, 5, 9, 500000000, 3600);
  const std::string id = insert(s, t, g);
  // With id removed, argument 0 is created_at, bound as the Instant value itself.
  EXPECT_EQ(s.sql->Statements().back().Args[0], dbapi::Value(g.CreatedAt));

  std::string stored;
  ASSERT_EQ(s.db->QueryRow(ctx::Background(), "SELECT created_at || '|' || updated_at FROM gardens", {})
                .Scan({&stored}),
            nullptr);
  // The stored text keeps the .5 fraction and the +01:00 offset. The zero UpdatedAt is stored as
  // year 1 with +00:00.
  EXPECT_EQ(stored, "2024-03-01 14:05:09.5+01:00|0001-01-01 00:00:00+00:00");

  const auto read = readAll(s, t);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Id, id);
  EXPECT_EQ(read[0]->Name, "Herb bed");
  EXPECT_EQ(read[0]->Picture, "herbs.jpg");
  // Identical requires the same instant and the same offset after the read.
  EXPECT_TRUE(read[0]->CreatedAt.Identical(g.CreatedAt));
  EXPECT_TRUE(read[0]->UpdatedAt.IsZero());
}

TEST(TableTest, EmptyForeignKeysAreStoredAsNull) {
  sql_test::Storage s;
  tables::GardenTaskTable t;
  mdl::GardenTask task;
  task.Name = "Weed";
  // PlantationId is set while GardenId is left empty, so only the empty one turns into NULL.
  task.PlantationId = "12";
  insert(s, t, task);
  std::int64_t nulls = 0;
  std::string plantation;
  ASSERT_EQ(s.db->QueryRow(ctx::Background(),
                           "SELECT (garden_id IS NULL) + (start_date IS NULL), plantation_id FROM "
                           "garden_tasks",
                           {})
                .Scan({&nulls, &plantation}),
            nullptr);
  EXPECT_EQ(nulls, 1);  // garden_id alone: an unset start date is stored as the zero time
  EXPECT_EQ(plantation, "12");
  const auto read = readAll(s, t);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->GardenId, "");
  EXPECT_EQ(read[0]->PlantationId, "12");
  EXPECT_TRUE(read[0]->StartDate.IsZero());
}

TEST(TableTest, PlantsStoreAnEmptySchemaAndCheckItOnRead) {
  sql_test::Storage s;
  tables::PlantTable t;
  mdl::Plant p;
  p.Name = "Mint";
  p.Data = R"({"a":1})";
  p.Harvested = 2.5;
  p.Perennial = true;
  p.Size = -4;
  insert(s, t, p);
  auto read = readAll(s, t);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Data, R"({"a":1})");
  EXPECT_EQ(read[0]->Harvested, 2.5);
  EXPECT_TRUE(read[0]->Perennial);
  EXPECT_EQ(read[0]->Size, -4);
  std::string schema;
  ASSERT_EQ(s.db->QueryRow(ctx::Background(), "SELECT planting_schema FROM plants", {}).Scan({&schema}),
            nullptr);
  // The planting schema was left at its default, and it is stored as "{}".
  EXPECT_EQ(schema, "{}");

  struct Case {
    std::string schema;  // stored as text
    std::string raised;  // empty: reads
  };
  // JSON null and an object read fine. An array fails with "Cannot unmarshal", and empty text
  // fails with its own message.
  const std::vector<Case> cases{{"null", ""},
                                {R"({"rows": 3})", ""},
                                {"[]", "Cannot unmarshal"},
                                {"", "Cannot unmarshal, as no data is passed"}};
  for (const auto& c : cases) {
    // Each case rewrites the single row directly and clears data, which reads back as an empty
    // string.
    s.Exec("UPDATE plants SET planting_schema = ?, data = NULL", {c.schema});
    try {
      read = readAll(s, t);
      EXPECT_EQ(c.raised, "") << c.schema;
      EXPECT_EQ(read[0]->Data, "");
    } catch (const fault::Raised& r) {
      EXPECT_EQ(erro::As(r.Err())->Text, c.raised) << c.schema;
    }
  }
}

}  // namespace
