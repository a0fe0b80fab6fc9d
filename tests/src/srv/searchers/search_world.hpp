#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/lib/searcher/searcher.hpp"
#include "src/srv/searchers/searchers.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"
#include "tests/src/srv/presenters/services.hpp"

namespace searchers_test {

// A fresh database, the search index and every kind's search source, wired as the container
// would.
struct SearchWorld {
  sql_test::Storage db;
  presenters_test::Services services;
  std::shared_ptr<searcher::Searcher> index = std::make_shared<searcher::Searcher>();
  searchers::Searchers all = [this] {
    searchers::Searchers a;
    a.GardenSearcher = source<mdl::Garden>();
    a.GardenTaskSearcher = source<mdl::GardenTask>();
    a.PlantSearcher = source<mdl::Plant>();
    a.PlantTaskSearcher = source<mdl::PlantTask>();
    a.PlantationSearcher = source<mdl::Plantation>();
    a.Searcher = index;
    a.SeedProgramSearcher = source<mdl::SeedProgram>();
    a.UserSearcher = source<mdl::User>();
    return a;
  }();

  template <class E>
  std::shared_ptr<searchers::EntitySearcher<E>> source() {
    auto s = std::make_shared<searchers::EntitySearcher<E>>();
    s->AppUrler = services.urler;
    s->Fetcher = std::make_shared<fetcher::EntityFetcher<E>>();
    s->Fetcher->Fetcher = db.fetcher;
    s->Fetcher->Table = std::make_shared<table::Table<E>>();
    s->Presenter = services.List<E>();
    s->Stringer = std::make_shared<stringer::EntityStringer<E>>();
    s->Searcher = index;
    return s;
  }

  // What the search route does: rebuild the index, then search it.
  std::vector<searcher::SearchValue> Search(const std::string& text, const std::string& kind = "") {
    index->Indexing(ctx::Background(), [this](const ctx::Context& c) { return all.Indexing(c); });
    return index->SearchValues(ctx::Background(), kind, text, {});
  }

  void Add(const std::string& table, const std::string& name) {
    static const std::map<std::string, std::string> inserts{
        {"gardens", "INSERT INTO gardens(name, picture) VALUES (?, '')"},
        {"garden_tasks", "INSERT INTO garden_tasks(description, name) VALUES ('', ?)"},
        {"plants",
         "INSERT INTO plants(description, exposition, harvested, name, perennial, "
         "planting_schema, reference, size) VALUES ('', '', 0, ?, 0, '{}', '', 0)"},
        {"plant_tasks", "INSERT INTO plant_tasks(description, name) VALUES ('', ?)"},
        {"plantations", "INSERT INTO plantations(name) VALUES (?)"},
        {"seed_programs", "INSERT INTO seed_programs(contact, description, name) VALUES ('', '', ?)"},
        {"users", "INSERT INTO users(name) VALUES (?)"},
    };
    db.Exec(inserts.at(table), {name});
  }
};

}  // namespace searchers_test
