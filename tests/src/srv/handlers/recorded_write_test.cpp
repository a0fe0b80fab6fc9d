/*
 * Checks that CreateWithEvent and UpdateFieldsWithEvent write an entity and its event row
 * together. The created entity's id is copied into the event's ResourceId. When the event insert
 * fails, the transaction is rolled back, so no entity row remains and the entity keeps no id. The
 * Writers fixture wires both handlers to one recording SQL storage.
 */
#include "src/srv/handlers/recorded_write.hpp"

#include <gtest/gtest.h>

#include "src/srv/handlers/garden_handler.hpp"
#include "src/srv/tables/event_table.hpp"
#include "src/srv/tables/garden_table.hpp"
#include "tests/src/lib/handler/fixed_clock.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace {

// Members are initialised in declaration order. s must come before h because h's initializer reads
// s.db, and h must come before the two handlers that take it.
struct Writers {
  sql_test::Storage s;
  std::shared_ptr<handler::Handler> h = [this] {
    auto out = std::make_shared<handler::Handler>();
    out->SqlDb = s.db;
    out->Spy = std::make_shared<spy::Spy>();
    out->Time = std::make_shared<handler_test::StepClock>();
    return out;
  }();
  handlers::GardenHandler gardens{h, std::make_shared<tables::GardenTable>()};
  handlers::EventHandler events{h, std::make_shared<tables::EventTable>()};

  std::int64_t count(const std::string& table) {
    // n starts at -1, so a scan that fills nothing reads differently from an empty table.
    std::int64_t n = -1;
    s.db->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM " + table, {}).Scan({&n});
    return n;
  }
};

std::shared_ptr<mdl::Event> eventOf(const std::string& what) {
  auto e = std::make_shared<mdl::Event>();
  e->What = what;
  e->ResourceType = "garden";
  return e;
}

TEST(RecordedWriteTest, TheEntityAndItsEventAreSavedTogether) {
  Writers w;
  auto g = std::make_shared<mdl::Garden>();
  g->Name = "A";
  auto event = eventOf("create_garden");
  auto [created, err] = handlers::CreateWithEvent(w.gardens, w.events, ctx::Background(), g, event);
  ASSERT_EQ(err, nullptr);
  // In fresh storage the first garden gets id "1", and the same id is written into the event.
  EXPECT_EQ(created->Id, "1");
  EXPECT_EQ(event->ResourceId, "1");
  EXPECT_EQ(w.count("gardens"), 1);
  EXPECT_EQ(w.count("events"), 1);

  // An update that names only the Name field adds a second event row.
  auto [updated, updErr] = handlers::UpdateFieldsWithEvent(w.gardens, w.events, ctx::Background(), g, {"Name"},
                                                           eventOf("update_garden"));
  ASSERT_EQ(updErr, nullptr);
  EXPECT_EQ(w.count("events"), 2);
}

TEST(RecordedWriteTest, ACreateWhoseEventFailsLeavesNoRow) {
  Writers w;
  // The event row cannot be written: a NOT NULL column receives no value.
  w.s.Exec("DROP TABLE events");
  w.s.Exec(R"(CREATE TABLE events (id INTEGER PRIMARY KEY, created_at DATETIME, updated_at DATETIME,
              "what" TEXT NOT NULL, "who" TEXT, "when" DATETIME, "why" TEXT, resource_id TEXT,
              resource_type TEXT, extra TEXT NOT NULL))");
  auto g = std::make_shared<mdl::Garden>();
  g->Name = "A";
  auto [created, err] =
      handlers::CreateWithEvent(w.gardens, w.events, ctx::Background(), g, eventOf("create_garden"));
  // The failed event write makes the create return null with an error and clears the garden's Id
  // back to empty. The last SQL statement is ROLLBACK, and both tables are empty afterwards, so
  // the garden insert was undone too.
  EXPECT_EQ(created, nullptr);
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(g->Id, "");
  EXPECT_EQ(w.s.sql->Texts().back(), "ROLLBACK");
  EXPECT_EQ(w.count("gardens"), 0);
  EXPECT_EQ(w.count("events"), 0);
}

}  // namespace
