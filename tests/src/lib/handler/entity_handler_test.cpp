/*
 * Drives the garden, garden task, plant and event handlers against a recording SQL store and
 * checks the exact statements and arguments each write sends. Writers wires one Handler with the
 * store, a spy and a clock that steps one second per reading. It then opens the transaction that
 * all writes join. The tests cover inserts and updates with their timestamps, foreign keys and
 * column order, failures once a table is gone, and the spy's per-request write reports.
 */
#include "src/lib/handler/entity_handler.hpp"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <stdexcept>

#include "base/fault/raised.hpp"
#include "src/srv/handlers/event_handler.hpp"
#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/handlers/garden_task_handler.hpp"
#include "src/srv/handlers/plant_handler.hpp"
#include "tests/src/lib/handler/fixed_clock.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

struct Writers {
  sql_test::Storage s;
  std::shared_ptr<handler_test::StepClock> clock = std::make_shared<handler_test::StepClock>();
  std::shared_ptr<handler::Handler> h = [this] {
    auto out = std::make_shared<handler::Handler>();
    out->SqlDb = s.db;
    out->Spy = std::make_shared<spy::Spy>();
    out->Time = clock;
    return out;
  }();
  // The transaction the writes join; opened first, so only the writes are on record.
  std::unique_ptr<dbapi::Tx> tx = Begin();
  template <class H>
  H make() {
    // Every handler made here shares h, and so the same store, spy and clock; only the table is
    // new per call.
    return H{h, std::make_shared<table::Table<typename H::Entity>>()};
  }
  // Clears the recorded SQL after opening, so the BEGIN itself never appears among the statements.
  // This relies on s being declared, and so initialized, before tx.
  std::unique_ptr<dbapi::Tx> Begin() {
    auto [opened, err] = s.db->BeginTx(ctx::Background());
    if (err) throw std::runtime_error(err->Error());
    s.sql->Clear();
    return std::move(opened);
  }
  // Resetting tx after the commit lets a test open a new transaction with Begin, as
  // EventsAndFailures does.
  void Commit() {
    ASSERT_EQ(tx->Commit(), nullptr);
    tx.reset();
  }
};

// A request context holding the given entries.
struct MapContext : ctx::Context {
  // std::less<> lets find take a string_view key without building a std::string.
  std::map<std::string, std::any, std::less<>> values;
  const std::any* Value(std::string_view key) const override {
    auto found = values.find(key);
    // A missing key gives nullptr, which is how an absent context entry is reported.
    return found == values.end() ? nullptr : &found->second;
  }
};

TEST(EntityHandlerTest, CreateAndUpdatesWriteTheirColumnsAndStamps) {
  Writers w;
  auto gardens = w.make<handlers::GardenHandler>();
  auto g = std::make_shared<mdl::Garden>();
  g->Id = "77";  // a stored id is never written: the database gives a new one
  g->Name = "A";
  auto [created, err] = gardens.Create(ctx::Background(), *w.tx, g);
  ASSERT_EQ(err, nullptr);
  EXPECT_EQ(created->Id, "1");
  // The answer carries the times written, not unset ones.
  EXPECT_EQ(created->CreatedAt, tempo::Instant::FromCivil(2025, 1, 1, 12, 0, 0));
  // The step clock is read twice: created_at takes 12:00:00 and updated_at takes the next reading,
  // 12:00:01.
  EXPECT_EQ(created->UpdatedAt, tempo::Instant::FromCivil(2025, 1, 1, 12, 0, 1));
  auto ran = w.s.sql->Statements();
  ASSERT_EQ(ran.size(), 1u);
  // The id column is left out of the insert, and the two stamps come after the entity's own
  // columns.
  EXPECT_EQ(
      ran[0].Text,
      R"(INSERT INTO gardens("name", "picture", "created_at", "updated_at") VALUES (?, ?, ?, ?))");
  EXPECT_EQ(ran[0].Args, (sql::Args{std::string("A"), std::string(""),
                                    tempo::Instant::FromCivil(2025, 1, 1, 12, 0, 0),
                                    tempo::Instant::FromCivil(2025, 1, 1, 12, 0, 1)}));

  struct Case {
    std::vector<std::string> fields;
    std::string text;
  };
  // UpdateFields writes only the named fields, in the order given, then updated_at, then the id in
  // the where clause. An empty list means every column. Id and CreatedAt are never rewritten.
  // Names must match field names exactly, so lowercase "name" sets nothing.
  const std::vector<Case> cases{
      {{"Picture"}, R"(UPDATE gardens set "picture" = ?, "updated_at" = ? where id = ?)"},
      {{}, R"(UPDATE gardens set "name" = ?, "picture" = ?, "updated_at" = ? where id = ?)"},
      {{"Picture", "Name"},
       R"(UPDATE gardens set "picture" = ?, "name" = ?, "updated_at" = ? where id = ?)"},
      {{"Id", "CreatedAt"}, R"(UPDATE gardens set "updated_at" = ? where id = ?)"},
      {{"name"}, R"(UPDATE gardens set "updated_at" = ? where id = ?)"},
  };
  for (const auto& c : cases) {
    w.s.sql->Clear();
    ASSERT_EQ(gardens.UpdateFields(ctx::Background(), *w.tx, g, c.fields).second, nullptr);
    ran = w.s.sql->Statements();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].Text, c.text);
    // The last argument is the id the insert gave g. The one before it is the fresh updated_at,
    // which is also stored back on g.
    EXPECT_EQ(std::get<std::string>(ran[0].Args.back()), "1");
    EXPECT_EQ(g->UpdatedAt, std::get<tempo::Instant>(ran[0].Args[ran[0].Args.size() - 2]));
  }
  // After five updates, created_at still holds the clock's first reading.
  EXPECT_EQ(g->CreatedAt, tempo::Instant::FromCivil(2025, 1, 1, 12, 0, 0));

  w.s.sql->Clear();
  EXPECT_EQ(gardens.Delete(ctx::Background(), *w.tx, g), nullptr);
  EXPECT_EQ(w.s.sql->Texts(), std::vector<std::string>{"DELETE from gardens where id = ?"});

  auto unsaved = std::make_shared<mdl::Garden>();
  // Update on an entity with no id raises instead of returning an error, and the raise is not
  // marked as an error.
  try {
    gardens.Update(ctx::Background(), *w.tx, unsaved);
    FAIL();
  } catch (const fault::Raised& r) {
    EXPECT_EQ(r.Text(), "Id is not set");
    EXPECT_FALSE(r.IsError());
  }
}

TEST(EntityHandlerTest, ForeignKeysAndPlantColumns) {
  Writers w;
  auto tasks = w.make<handlers::GardenTaskHandler>();
  auto t = std::make_shared<mdl::GardenTask>();
  t->Name = "Weed";
  t->PlantationId = "12";
  ASSERT_EQ(tasks.Create(ctx::Background(), *w.tx, t).second, nullptr);
  const auto args = w.s.sql->Statements().back().Args;
  EXPECT_EQ(args[2], dbapi::Value(tempo::Instant()));  // an unset start date is not NULL
  // An unset reference is sent as a NULL string, and a set one, such as PlantationId, as a valid
  // string.
  EXPECT_EQ(args[3], dbapi::Value(dbapi::NullString{}));
  EXPECT_EQ(args[4], dbapi::Value(dbapi::NullString{"12", true}));

  auto plants = w.make<handlers::PlantHandler>();
  auto p = std::make_shared<mdl::Plant>();
  p->Name = "Mint";
  ASSERT_EQ(plants.Create(ctx::Background(), *w.tx, p).second, nullptr);
  // The plant's columns appear in name order, with the two stamps last.
  EXPECT_EQ(
      w.s.sql->Texts().back(),
      R"(INSERT INTO plants("data", "description", "exposition", "harvested", "name", "perennial", "planting_schema", "reference", "size", "created_at", "updated_at") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
}

TEST(EntityHandlerTest, EventsAndFailures) {
  Writers w;
  auto events = w.make<handlers::EventHandler>();
  auto e = std::make_shared<mdl::Event>();
  e->What = "create_garden";
  e->ResourceType = "garden";
  e->ResourceId = "3";
  // MustCreate sets the new id on the entity it was given.
  events.MustCreate(ctx::Background(), *w.tx, e);
  EXPECT_EQ(
      w.s.sql->Texts().back(),
      R"(INSERT INTO events("what", "who", "when", "why", "resource_id", "resource_type", "created_at", "updated_at") VALUES (?, ?, ?, ?, ?, ?, ?, ?))");
  EXPECT_EQ(e->Id, "1");

  // The transaction is committed before the table is dropped through the store, and a fresh one is
  // then opened for the failing writes.
  w.Commit();
  w.s.Exec("DROP TABLE events");
  w.tx = w.Begin();
  auto failed = std::make_shared<mdl::Event>();
  // With the table gone, Create gives a null entity and an error and leaves the entity's id unset,
  // while MustCreate raises instead.
  auto [none, err] = events.Create(ctx::Background(), *w.tx, failed);
  EXPECT_EQ(none, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(failed->Id, "");
  EXPECT_THROW(events.MustCreate(ctx::Background(), *w.tx, failed), fault::Raised);
}

TEST(SpyTest, ReportsEveryWriteWhenAsked) {
  Writers w;
  auto gardens = w.make<handlers::GardenHandler>();
  auto report = std::make_shared<spy::Report>();
  MapContext c;
  // Reports are collected only when the context holds the active flag as a boolean true and a
  // Report to fill.
  c.values.emplace(std::string(spy::kActiveKey), true);
  c.values.emplace(std::string(spy::kReportKey), report);
  auto g = std::make_shared<mdl::Garden>();
  g->Name = "A";
  gardens.Create(c, *w.tx, g);
  gardens.UpdateFields(c, *w.tx, g, {"Name"});
  gardens.Delete(c, *w.tx, g);
  auto got = w.h->Spy->GetReportFromCtx(c);
  ASSERT_EQ(got->Records.size(), 3u);
  // There is one record per write, in call order. The delete record carries no columns, only the
  // id.
  EXPECT_EQ(got->Records[0].Kind, "lib:handler:create");
  EXPECT_EQ(got->Records[2].Kind, "lib:handler:delete");
  EXPECT_EQ(got->Records[2].Data->Columns.size(), 0u);
  EXPECT_EQ(got->Records[2].Data->Id, "1");
  // The report's hash and each record's hash are 24 characters long, and record hashes are
  // lowercase hex.
  EXPECT_EQ(got->Hash.size(), 24u);
  for (const auto& r : got->Records) {
    EXPECT_EQ(r.Hash.size(), 24u);
    EXPECT_EQ(r.Hash.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  // Only the db system counts writes here, all three of them; every other system reports none.
  for (const auto& s : got->Systems) {
    EXPECT_EQ(s.WriteCount, s.Key == "db" ? 3 : 0) << s.Key;
    EXPECT_EQ(s.Write, s.Key == "db") << s.Key;
  }

  // Switched on with something else than a boolean, reports stay off; on without a report, the
  // write is refused before it runs.
  MapContext text;
  text.values.emplace(std::string(spy::kActiveKey), std::string("true"));
  EXPECT_FALSE(w.h->Spy->IsActive(text));
  MapContext noReport;
  noReport.values.emplace(std::string(spy::kActiveKey), true);
  w.s.sql->Clear();
  EXPECT_THROW(gardens.Create(noReport, *w.tx, g), fault::Raised);
  // No statement reached the store, so the check happens before any SQL is sent.
  EXPECT_TRUE(w.s.sql->Statements().empty());
}

}  // namespace
