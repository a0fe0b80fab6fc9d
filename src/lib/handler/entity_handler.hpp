#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "base/tempo/instant.hpp"
#include "src/lib/handler/handler.hpp"
#include "src/lib/table/role_name.hpp"
#include "src/lib/table/table.hpp"

namespace handler {

// The writes of one kind, turned into HandlerMods from the kind's table and stamped with
// creation and update times from the clock. The record's own id and times are never written
// from the record; a create copies the new id into it.
template <table::Descriptor E>
struct EntityHandler {
  using Entity = E;
  std::shared_ptr<handler::Handler> Handler;
  std::shared_ptr<table::Table<E>> Table;

  // Every write joins a transaction, which the caller names: there is no write beside it, so
  // a write inside a transaction cannot wait for the connection that transaction holds.
  std::pair<std::shared_ptr<E>, fault::ErrorPtr> Create(const ctx::Context& c, dbapi::Tx& tx,
                                                        std::shared_ptr<E> e) const {
    HandlerMod m;
    setColumns(m, *e);
    setUtilities(m, "create");
    m.Table = Table->Name();
    auto [id, affected, err] = Handler->Create(c, tx, m);
    if (err) return {nullptr, err};
    e->Id = id;
    copyStamps(m, *e);
    return {std::move(e), nullptr};
  }

  std::pair<std::shared_ptr<E>, fault::ErrorPtr> Update(const ctx::Context& c, dbapi::Tx& tx,
                                                        std::shared_ptr<E> e) const {
    return UpdateFields(c, tx, std::move(e), {});
  }

  // Writes the named fields (all of them for an empty list) and the update time.
  std::pair<std::shared_ptr<E>, fault::ErrorPtr> UpdateFields(
      const ctx::Context& c, dbapi::Tx& tx, std::shared_ptr<E> e,
      std::vector<std::string> fields) const {
    HandlerMod m;
    m.Fields = std::move(fields);
    setColumns(m, *e);
    setUtilities(m, "update");
    m.Table = Table->Name();
    m.Id = e->Id;
    auto [affected, err] = Handler->Update(c, tx, m);
    if (err) return {nullptr, err};
    copyStamps(m, *e);
    return {std::move(e), nullptr};
  }

  fault::ErrorPtr Delete(const ctx::Context& c, dbapi::Tx& tx, const std::shared_ptr<E>& e) const {
    HandlerMod m;
    m.Table = Table->Name();
    m.Id = e->Id;
    return Handler->Delete(c, tx, m).second;
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return std::tuple{reflect::Field{"Handler", &Self::Handler},
                      reflect::Field{table::RoleName<E, "Table">::Value, &Self::Table}};
  }

 private:
  void setColumns(HandlerMod& m, const E& e) const {
    const auto& fields = Table->Fields();
    const auto values = Table->EntityToValues(e);
    const auto indexes = handler::Handler::ExcludeUtilitiesIndexes(
        fields, handler::Handler::IndexesFromFields(fields, m.Fields.empty() ? fields : m.Fields));
    m.Columns = handler::Handler::StringSubsetFromIndexes(Table->Columns(), indexes);
    m.Values = handler::Handler::InterfaceSubsetFromIndexes(values, indexes);
  }

  // The record then carries the times just written, as a read of its row would: a create's
  // answer would otherwise show unset times.
  static void copyStamps(const HandlerMod& m, E& e) {
    for (std::size_t i = 0; i < m.Columns.size(); ++i) {
      const auto* at = std::get_if<tempo::Instant>(&m.Values[i]);
      if (!at) continue;
      if (m.Columns[i] == "created_at") e.CreatedAt = *at;
      if (m.Columns[i] == "updated_at") e.UpdatedAt = *at;
    }
  }

  void setUtilities(HandlerMod& m, std::string_view action) const {
    if (action == "create") Handler->AppendColumnValueAtNow(m, "created_at");
    Handler->AppendColumnValueAtNow(m, "updated_at");
  }
};

}  // namespace handler
