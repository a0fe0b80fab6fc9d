#pragma once

#include <memory>
#include <utility>

#include "src/lib/fetcher/set_read.hpp"

namespace fetcher {

// The reads of a kind that is only ever read whole or by its filters (the event log).
template <table::Descriptor E>
struct SetFetcher {
  using Entity = E;
  std::shared_ptr<fetcher::Fetcher> Fetcher;
  std::shared_ptr<table::Table<E>> Table;

  FetcherMod Mod() const { return DefaultMod<E>(); }
  // (rows, error): the error is always empty, failures are raised.
  std::pair<List<E>, fault::ErrorPtr> FindAll(const ctx::Context& c,
                                              FetcherMod* mod = nullptr) const {
    return FindSet(c, mod);
  }
  std::pair<List<E>, fault::ErrorPtr> FindSet(const ctx::Context& c,
                                              FetcherMod* mod = nullptr) const {
    FetcherMod fallback = mod ? FetcherMod{} : Mod();
    return {ReadSet(*Fetcher, *Table, c, mod ? *mod : fallback), nullptr};
  }
  List<E> MustFindAll(const ctx::Context& c) const { return FindAll(c).first; }

  template <typename Self>
  static constexpr auto TavoroFields() {
    return ReaderFields<E, Self>();
  }
};

}  // namespace fetcher
