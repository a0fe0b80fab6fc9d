/*
 * Pairs a fresh sql_test::Storage with SearchSources built over its fetcher, so each world starts
 * with its own database and index. Add inserts one named row into a known table, fills the other
 * columns the insert lists with empty or zero values, and then bumps the write generation.
 */
#pragma once

#include <map>
#include <string>

#include "src/lib/searcher/write_generation.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"
#include "tests/src/srv/searchers/search_sources.hpp"

namespace searchers_test {

// A fresh database with the search index and sources over it.
struct SearchWorld {
  sql_test::Storage db;
  // Declared after db so that db.fetcher already exists when the sources are built.
  SearchSources sources{db.fetcher};
  searchers::Searchers& all = sources.all;

  std::vector<searcher::SearchValue> Search(const std::string& text) {
    return sources.Search(text);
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
        {"seed_programs",
         "INSERT INTO seed_programs(contact, description, name) VALUES ('', '', ?)"},
        {"users", "INSERT INTO users(name) VALUES (?)"},
    };
    // inserts.at throws std::out_of_range for a table that is not in the map.
    db.Exec(inserts.at(table), {name});
    // Past the handlers, so the row counts as a write here.
    searcher::WriteGeneration::Bump();
  }
};

}  // namespace searchers_test
