#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "base/fault/raised.hpp"
#include "src/app/container/container.hpp"
#include "src/lib/error/error.hpp"
#include "src/lib/fetcher/fetcher_mod.hpp"
#include "tests/src/lib/handler/fixed_clock.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace action_test {

// The whole container on a database file of the test's own, so that actions run with the
// services and wiring they have in the program.
struct Actions {
  sql_test::SchemaFile file;
  std::shared_ptr<sql_test::RecordingSql> sql = std::make_shared<sql_test::RecordingSql>(file.Path());
  container::Container c;

  Actions() {
    c.Sql = sql;
    c.Time = std::make_shared<handler_test::StepClock>();
    c.BuildContainer("test");
  }

  std::int64_t Count(const std::string& table) {
    std::int64_t n = -1;
    c.SqlDb->QueryRow(ctx::Background(), "SELECT COUNT(*) FROM " + table, {}).Scan({&n});
    return n;
  }

  // Writes e in a transaction of its own; e takes its new id.
  template <class Handler, class E>
  static fault::ErrorPtr Saved(const Handler& handler, const std::shared_ptr<E>& e) {
    return handler.Handler->InTx(ctx::Background(), [&](dbapi::Tx& tx) {
      return handler.Create(ctx::Background(), tx, e).second;
    });
  }

  // A stored entity of kind E with the given name; answers its id.
  template <class E, class Handler>
  std::string Store(const Handler& handler, const std::string& name = "stored") {
    auto e = std::make_shared<E>();
    e->Name = name;
    auto err = Saved(handler, e);
    if (err) throw std::runtime_error(err->Error());
    return e->Id;
  }

  // The stored row of kind E with that id, or none.
  template <class E, class Fetcher>
  std::shared_ptr<E> Load(const Fetcher& fetcher, const std::string& id) {
    return std::get<0>(fetcher.FindOneById(ctx::Background(), id));
  }
};

// One kind's action and the handler that stores that kind's rows.
template <class Mae, class Handler, class MaeOwner>
std::pair<std::shared_ptr<Mae> container::MaeServices::*,
          std::shared_ptr<Handler> container::HandlerServices::*>
MaeAndHandler(std::shared_ptr<Mae> MaeOwner::*mae,
              std::shared_ptr<Handler> container::HandlerServices::*handler) {
  return {mae, handler};
}

// The text of what f raises; empty when it raises nothing.
inline std::string RaisedText(const std::function<void()>& f) {
  try {
    f();
  } catch (const fault::Raised& r) {
    if (auto e = erro::As(r.Err())) return e->Text;
    return r.Text();
  }
  return "";
}

// Calls f with each element of a tuple of cases.
template <class Cases, class F>
void ForEachCase(const Cases& cases, F&& f) {
  std::apply([&](const auto&... one) { (f(one), ...); }, cases);
}

}  // namespace action_test

namespace action_test {

// The stored events, oldest first.
struct StoredEvent {
  std::string What, Who, Why, ResourceId, ResourceType;
};

inline std::vector<StoredEvent> Events(Actions& a) {
  std::vector<StoredEvent> out;
  auto [rows, err] = a.c.SqlDb->Query(
      ctx::Background(),
      "SELECT \"what\", \"who\", \"why\", resource_id, resource_type FROM events ORDER BY id", {});
  if (err) throw std::runtime_error(err->Error());
  while (rows.Next()) {
    StoredEvent e;
    rows.Scan({&e.What, &e.Who, &e.Why, &e.ResourceId, &e.ResourceType});
    out.push_back(e);
  }
  rows.Close();
  return out;
}

}  // namespace action_test
