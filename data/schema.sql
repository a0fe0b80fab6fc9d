-- Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.
--
-- The tables of Tavoro. scripts/serve.sh loads this file into a fresh data/db.db and the tests
-- build their databases from it; the program itself never creates or alters a table.
--
-- Ids use AUTOINCREMENT so that the id of a deleted row is never handed out again (events name
-- rows by id and outlive them). Points in time are declared DATETIME so that they read back as
-- points in time. Reads without an ORDER BY rely on the storage order of the rows (an index on
-- the filtered column keeps that order among equal values).

CREATE TABLE IF NOT EXISTS gardens (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  name TEXT NOT NULL,
  picture TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS garden_tasks (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  description TEXT NOT NULL,
  name TEXT NOT NULL,
  start_date DATETIME,
  garden_id INTEGER,
  plantation_id INTEGER
);

CREATE TABLE IF NOT EXISTS plants (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  data BLOB,
  description TEXT NOT NULL,
  exposition TEXT NOT NULL,
  harvested REAL NOT NULL,
  name TEXT NOT NULL,
  perennial INTEGER NOT NULL,
  planting_schema BLOB NOT NULL,
  reference TEXT NOT NULL,
  size INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS plant_tasks (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  description TEXT NOT NULL,
  name TEXT NOT NULL,
  start_date DATETIME,
  plant_id INTEGER
);

CREATE TABLE IF NOT EXISTS plantations (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  name TEXT NOT NULL,
  planted_at DATETIME,
  plant_id INTEGER,
  garden_id INTEGER
);

CREATE TABLE IF NOT EXISTS seed_programs (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  contact TEXT NOT NULL,
  description TEXT NOT NULL,
  name TEXT NOT NULL,
  plant_id INTEGER
);

CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  name TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS events (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  created_at DATETIME,
  updated_at DATETIME,
  "what" TEXT NOT NULL,
  "who" TEXT NOT NULL,
  "when" DATETIME,
  "why" TEXT NOT NULL,
  resource_id TEXT NOT NULL,
  resource_type TEXT NOT NULL
);

-- The default order of a list and the columns by which a detail page lists the rows of other
-- kinds and the history of a row. The program makes the same indexes in a database file made
-- from an older version of this schema when it opens the file (src/mdl/indexes.hpp).
CREATE INDEX IF NOT EXISTS gardens_name ON gardens(name);
CREATE INDEX IF NOT EXISTS garden_tasks_garden_id ON garden_tasks(garden_id);
CREATE INDEX IF NOT EXISTS garden_tasks_plantation_id ON garden_tasks(plantation_id);
CREATE INDEX IF NOT EXISTS plant_tasks_plant_id ON plant_tasks(plant_id);
CREATE INDEX IF NOT EXISTS plantations_garden_id ON plantations(garden_id);
CREATE INDEX IF NOT EXISTS plantations_plant_id ON plantations(plant_id);
CREATE INDEX IF NOT EXISTS seed_programs_plant_id ON seed_programs(plant_id);
CREATE INDEX IF NOT EXISTS events_resource ON events(resource_type, resource_id);
