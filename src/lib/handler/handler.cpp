/*
 * Carries out writes for the entity writers. Create, Update and Delete each report the HandlerMod
 * to the spy and then hand it, with the transaction, to SqlDb. InTx opens the transaction, runs
 * the callback, and then rolls back or commits. The static index helpers pick the positions of the
 * requested fields without the utility fields, then take the matching columns and values, which
 * EntityHandler uses to fill a HandlerMod.
 */
#include "src/lib/handler/handler.hpp"

#include <algorithm>

#include "src/lib/searcher/write_generation.hpp"

namespace handler {

void Handler::report(const ctx::Context& c, const char* kind, const HandlerMod& mod) const {
  // The spy is optional: without one, or when it is inactive for this context, nothing is logged.
  // The mod is copied into a shared const record, so the log can keep it after the call.
  if (Spy && Spy->IsActive(c)) Spy->LogRecord(c, kind, std::make_shared<const HandlerMod>(mod));
}

std::tuple<std::string, std::int64_t, fault::ErrorPtr> Handler::Create(
    const ctx::Context& c, dbapi::Tx& tx, const HandlerMod& mod) const {
  report(c, "lib:handler:create", mod);
  // SqlDb's result, new id included, is returned as it is.
  return SqlDb->Create(c, &tx, mod.Table, mod.Columns, mod.Values);
}

std::pair<std::int64_t, fault::ErrorPtr> Handler::Update(const ctx::Context& c, dbapi::Tx& tx,
                                                         const HandlerMod& mod) const {
  report(c, "lib:handler:update", mod);
  return SqlDb->Update(c, &tx, mod.Table, mod.Id, mod.Columns, mod.Values);
}

std::pair<std::int64_t, fault::ErrorPtr> Handler::Delete(const ctx::Context& c, dbapi::Tx& tx,
                                                         const HandlerMod& mod) const {
  report(c, "lib:handler:delete", mod);
  return SqlDb->Delete(c, &tx, mod.Table, mod.Id);
}

fault::ErrorPtr Handler::InTx(const ctx::Context& c,
                              const std::function<fault::ErrorPtr(dbapi::Tx&)>& writes) const {
  // Every write is made in a transaction, so this is the one place a write ends: searches
  // rebuild their index once it has committed (the guard moves on as this returns).
  const searcher::BumpWhenWritten written;
  // When BeginTx fails, no write runs and its error is the result.
  auto [tx, err] = SqlDb->BeginTx(c);
  if (err) return err;
  // A raise inside leaves through the transaction's destructor, which rolls back.
  if (auto writeErr = writes(*tx)) {
    // The write failure is returned; the result of Rollback is not looked at.
    tx->Rollback();
    return writeErr;
  }
  // A failed commit is the result of the whole call.
  return tx->Commit();
}

// For fields {Id, Name, Age} and requested {Age, X, Age}, the result is {2, 2}.
std::vector<std::size_t> Handler::IndexesFromFields(const std::vector<std::string>& fields,
                                                    const std::vector<std::string>& requested) {
  std::vector<std::size_t> out;
  for (const auto& name : requested) {
    auto found = std::find(fields.begin(), fields.end(), name);
    if (found != fields.end()) out.push_back(static_cast<std::size_t>(found - fields.begin()));
  }
  return out;
}

std::vector<std::size_t> Handler::ExcludeUtilitiesIndexes(const std::vector<std::string>& fields,
                                                          const std::vector<std::size_t>& indexes) {
  std::vector<std::size_t> out;
  for (auto i : indexes) {
    // Each index must be a valid position in fields, as IndexesFromFields gives.
    const auto& f = fields[i];
    if (f != "Id" && f != "CreatedAt" && f != "UpdatedAt") out.push_back(i);
  }
  return out;
}

std::vector<std::string> Handler::StringSubsetFromIndexes(const std::vector<std::string>& items,
                                                          const std::vector<std::size_t>& indexes) {
  std::vector<std::string> out;
  // Indexes are not bounds-checked, so every index must be below items.size(). The items are taken
  // in index order.
  for (auto i : indexes) out.push_back(items[i]);
  return out;
}

sql::Args Handler::InterfaceSubsetFromIndexes(const sql::Args& items,
                                              const std::vector<std::size_t>& indexes) {
  sql::Args out;
  for (auto i : indexes) out.push_back(items[i]);
  return out;
}

void Handler::AppendColumnValueAtNow(HandlerMod& mod, const std::string& column) const {
  mod.Columns.push_back(column);
  // Columns and Values grow together, so position i of each stays paired.
  mod.Values.emplace_back(Time->Now());
}

}  // namespace handler
