-- The tables of Tavoro. scripts/serve.sh loads this file into a fresh data/db.db and the tests
-- build their databases from it; the program itself never creates or alters a table.
--
-- Ids use AUTOINCREMENT so that the id of a deleted row is never handed out again (events name
-- rows by id and outlive them). Points in time are declared DATETIME so that they read back as
-- points in time. There are no indexes besides the primary keys: reads without an ORDER BY rely
-- on the storage order of the rows.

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
