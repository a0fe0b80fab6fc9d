#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "src/app/container/container.hpp"
#include "tests/src/lib/sql_db/recording_sql.hpp"

namespace wired_test {

// The whole container, wired by field name, over a fresh database whose statements are
// recorded.
struct WiredStorage {
  sql_test::Storage storage;
  container::Container c;

  WiredStorage() {
    c.Sql = storage.sql;
    c.BuildContainer("test");
    // Opening runs the statements that add missing indexes; the tests count only their own.
    c.SqlDb->GetDb(ctx::Background());
    storage.sql->Clear();
  }

  // Inserts a row and answers its id; the statement is not recorded.
  std::string Insert(const std::string& text, const sql::Args& args = {}) {
    auto [res, err] = storage.db->GetDb(ctx::Background()).Exec(text, args);
    if (err) throw std::runtime_error(err->Error());
    storage.sql->Clear();
    return std::to_string(res.LastInsertId);
  }
  std::string Garden(const std::string& name) {
    return Insert("INSERT INTO gardens(name, picture) VALUES (?, '')", {name});
  }
  std::string Plant(const std::string& name) {
    return Insert(
        "INSERT INTO plants(description, exposition, harvested, name, perennial, planting_schema,"
        " reference, size) VALUES ('', 'sun', 0, ?, 0, '{}', '', 0)",
        {name});
  }
  std::string Plantation(const std::string& name, const std::string& plantId,
                         const std::string& gardenId) {
    return Insert(
        "INSERT INTO plantations(name, plant_id, garden_id) VALUES (?, NULLIF(?, ''), "
        "NULLIF(?, ''))",
        {name, plantId, gardenId});
  }
  std::string GardenTask(const std::string& name, const std::string& gardenId,
                         const std::string& plantationId = "") {
    return Insert(
        "INSERT INTO garden_tasks(description, name, garden_id, plantation_id) VALUES "
        "('', ?, NULLIF(?, ''), NULLIF(?, ''))",
        {name, gardenId, plantationId});
  }

  // The statements since the last insert that read the table.
  int Reads(const std::string& table) {
    const auto texts = storage.sql->Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.find(" FROM " + table + " ") != std::string::npos;
    }));
  }
  int Statements() { return static_cast<int>(storage.sql->Statements().size()); }
};

}  // namespace wired_test
