/*
 * Writes rows of a log kind, offering only creation. Each call builds a temporary EntityHandler
 * from this object's Handler and Table and delegates to it, so the new record gets its id and
 * stamps exactly as EntityHandler sets them.
 */
#pragma once

#include <memory>
#include <utility>

#include "src/lib/handler/entity_handler.hpp"
#include "src/lib/lib/lib.hpp"

namespace handler {

// The writer of a log kind (events): rows are only ever added.
template <table::Descriptor E>
struct LogHandler {
  using Entity = E;
  std::shared_ptr<handler::Handler> Handler;
  std::shared_ptr<table::Table<E>> Table;

  std::pair<std::shared_ptr<E>, fault::ErrorPtr> Create(const ctx::Context& c, dbapi::Tx& tx,
                                                        std::shared_ptr<E> e) const {
    // A fresh writer is made for each call; it shares the same Handler and Table pointers.
    return writer().Create(c, tx, std::move(e));
  }
  // Raises the failure unchanged.
  std::shared_ptr<E> MustCreate(const ctx::Context& c, dbapi::Tx& tx, std::shared_ptr<E> e) const {
    auto [created, err] = Create(c, tx, std::move(e));
    lib::Poe(err);
    return created;
  }

  template <typename Self>
  static constexpr auto TavoroFields() {
    // EntityHandler's field list is reused with Self, so reflection sees the same names, the
    // table's included.
    return EntityHandler<E>::template TavoroFields<Self>();
  }

 private:
  EntityHandler<E> writer() const { return EntityHandler<E>{Handler, Table}; }
};

}  // namespace handler
