"""The records of src/mdl and the list tables of the presenters, written by tools/kinds/generate.py
from the kinds' one description (tools/kinds/kinds.py)."""

from kinds import snake

HEADER = "// Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.\n"


def words(kind):
    """The kind's words: type, snake, kebab, spaced, spaced plural ("GardenTask", "garden_task",
    "garden-task", "garden task", "garden tasks")."""
    s = snake(kind.name)
    return [kind.name, s, s.replace("_", "-"), s.replace("_", " "), s.replace("_", " ") + "s"]


def member_line(decl, name, init, note):
    return f"  {decl} {name}{init};" + (f"  // {note}" if note else "") + "\n"


def record(kind):
    k = kind.name
    cols, rels = kind.columns, kind.relations
    std = {"string", "tuple"}
    if kind.entity:
        std.add("array")
    if rels:
        std.add("memory")
    if any(r.maker == "HasMany" for r in rels):
        std.add("vector")
    if any(c.maker == "Integer" for c in cols):
        std.add("cstdint")
    own = {"ornavo/dat/entity.hpp", "base/tempo/instant.hpp", "src/lib/table/column.hpp",
           "src/lib/table/words.hpp"}
    if rels:
        own.add("src/lib/relationer/relation.hpp")
    if any(c.maker == "Schema" for c in cols):
        own.add("src/mdl/planting_schema.hpp")
    related = sorted({r.target for r in rels})
    text = "#pragma once\n\n" + HEADER + "\n"
    text += "".join(f"#include <{i}>\n" for i in sorted(std)) + "\n"
    text += "".join(f'#include "{i}"\n' for i in sorted(own))
    text += "\nnamespace mdl {\n\n"
    text += "".join(f"struct {r};\n" for r in related) + ("\n" if related else "")
    if kind.doc:
        text += "".join(f"// {line}\n" for line in kind.doc.split("\n"))
    text += f"struct {k} : dat::Entity {{\n"
    for m in kind.members:
        decl, name, init = m.declaration()
        text += member_line(decl, name, init, m.note)
    text += "\n  std::string GetId() const override { return Id; }\n\n"
    text += f'  static constexpr std::string_view kTable = "{kind.table}";\n'
    text += f'  static constexpr std::string_view kDefaultOrder = "{kind.default_order}";\n'
    text += "  static constexpr table::Words kWords{" + ", ".join(f'"{w}"' for w in words(kind)) + "};\n"
    fields = ", ".join(f'table::{c.maker}("{c.key}", &{k}::{c.member})' for c in cols)
    text += f"  static constexpr auto fields() {{\n    return std::tuple{{{fields}}};\n  }}\n"
    if kind.entity:
        keys = kind.completer_keys
        text += ("  // The filter keys an autocompletion request may use; it skips any other.\n"
                 f"  static constexpr std::array<std::string_view, {len(keys)}> kCompleterKeys{{"
                 + ", ".join(f'"{key}"' for key in keys) + "};\n")
    if rels:
        calls = ", ".join(r.call(k) for r in rels)
        text += ("  // The relations, in the order they are loaded.\n"
                 f"  static constexpr auto relations() {{\n    return std::tuple{{{calls}}};\n  }}\n")
    text += "};\n\n}  // namespace mdl\n"
    if related:
        text += ("\n// The related records, complete wherever this one is (they refer to it by declaration "
                 "only).\n" + "".join(f'#include "src/mdl/{snake(r)}.hpp"\n' for r in related))
    return text


def column(c):
    args = [f'"{c.key}"', f'"{c.label}"', f"&E::{c.shown}"]
    if c.listed or c.shape:
        args.append("kMain" if c.listed else "false")
    if c.shape:
        args.append(f"Shape::{c.shape}")
    return f"Col({', '.join(args)})"


def kind_table(kinds):
    text = ("#pragma once\n\n" + HEADER + "\n#include <array>\n#include <tuple>\n\n"
            + "".join(f'#include "src/mdl/{k.file}.hpp"\n' for k in sorted(kinds, key=lambda k: k.file))
            + '#include "src/srv/presenters/column_spec.hpp"\n#include "src/srv/urlers/app_urler.hpp"\n\n'
            "// What the list and detail presenters and the search sources know of each kind: its columns in\n"
            "// list order, the filters its lists allow, and its detail page. The same keys serve the lists\n"
            "// and the detail pages.\n"
            "namespace presenters {\n\ntemplate <class E>\nstruct KindTable;\n\n"
            "// The id and the two time stamps, which every kind's lists start with.\n"
            "template <class E>\nconstexpr auto StampColumns() {\n"
            '  return std::tuple{Col("id", "Id", &E::Id), Col("created_at", "Created At", &E::CreatedAt),\n'
            '                    Col("updated_at", "Updated At", &E::UpdatedAt)};\n}\n\n')
    for k in kinds:
        cols = ", ".join(column(c) for c in k.columns[3:])
        filters = ", ".join(f'FilterSpec{{"{key}", FilterKind::{f}}}' for key, f in k.filters)
        text += (f"template <>\nstruct KindTable<mdl::{k.name}> {{\n  using E = mdl::{k.name};\n"
                 f"  static constexpr auto kShow = &urlers::AppUrler::Show{k.name};\n"
                 f"  static constexpr auto kColumns = std::tuple_cat(StampColumns<E>(), std::tuple{{{cols}}});\n"
                 f"  static constexpr std::array kFilters{{{filters}}};\n}};\n\n")
    text += ("// Calls f with the column of E keyed exactly key; false when E has none.\n"
             "template <class E, class F>\nbool WithColumn(std::string_view key, F&& f) {\n"
             "  bool found = false;\n  std::apply(\n      [&](const auto&... col) {\n"
             "        ((!found && col.Key == key ? (f(col), found = true) : false), ...);\n      },\n"
             "      KindTable<E>::kColumns);\n  return found;\n}\n\n}  // namespace presenters\n")
    return text


def form_keys(kinds):
    text = ("#pragma once\n\n" + HEADER + '\n#include <tuple>\n\n#include "src/dat/forms/form_key.hpp"\n\n'
            "// The fields of the create form of each entity kind, in form order, written once over any form\n"
            "// record that has the members; an update form is \"id\" followed by its create fields (a create\n"
            "// form may add fields of its own).\n"
            "namespace forms {\n\ntemplate <typename Form>\nconstexpr auto WithIdKey(auto keys) {\n"
            '  return std::tuple_cat(std::tuple{Key("id", "Id", &Form::Id)}, keys);\n}\n\n')
    for k in kinds:
        keys = ", ".join(f'Key("{c.key}", "{c.label}", &Form::{c.member}' + (", true)" if c.form_hidden else ")")
                         for c in k.form_columns)
        text += (f"template <typename Form>\nconstexpr auto {k.name}FormKeys() {{\n"
                 f"  return std::tuple{{{keys}}};\n}}\n\n")
    return text + "}  // namespace forms\n"


# The SQL declaration of each column maker.
SQL_TYPES = {"Id": "INTEGER PRIMARY KEY AUTOINCREMENT", "Time": "DATETIME", "Text": "TEXT NOT NULL", "Bytes": "BLOB",
             "Decimal": "REAL NOT NULL", "Flag": "INTEGER NOT NULL", "Schema": "BLOB NOT NULL",
             "Integer": "INTEGER NOT NULL", "ForeignKey": "INTEGER"}
# Column names quoted in the schema, which SQL could read as words of its own.
SQL_QUOTED = {"what", "who", "when", "why"}


def sql_name(key):
    return f'"{key}"' if key in SQL_QUOTED else key


def schema(kinds):
    text = ("-- Written by tools/kinds/generate.py; edit tools/kinds/kinds.py, not this file.\n"
            "--\n"
            "-- The tables of Tavoro. scripts/serve.sh loads this file into a fresh data/db.db and the tests\n"
            "-- build their databases from it; the program itself never creates or alters a table.\n"
            "--\n"
            "-- Ids use AUTOINCREMENT so that the id of a deleted row is never handed out again (events name\n"
            "-- rows by id and outlive them). Points in time are declared DATETIME so that they read back as\n"
            "-- points in time. Reads without an ORDER BY rely on the storage order of the rows (an index on\n"
            "-- the filtered column keeps that order among equal values).\n")
    for k in kinds:
        cols = ",\n".join(f"  {sql_name(c.key)} {SQL_TYPES[c.maker]}" for c in k.columns)
        text += f"\nCREATE TABLE IF NOT EXISTS {k.table} (\n{cols}\n);\n"
    text += ("\n-- The default order of a list and the columns by which a detail page lists the rows of other\n"
             "-- kinds and the history of a row. The program makes the same indexes in a database file made\n"
             "-- from an older version of this schema when it opens the file (src/mdl/indexes.hpp).\n")
    return text + "".join(f"{statement};\n" for statement in index_statements(kinds))


def index_statements(kinds):
    return [f"CREATE INDEX IF NOT EXISTS {name} ON {k.table}({columns})" for k in kinds for name, columns in k.indexes]


def indexes(kinds):
    statements = index_statements(kinds)
    return ("#pragma once\n\n" + HEADER + "\n#include <array>\n#include <string_view>\n\nnamespace mdl {\n\n"
            "// The indexes that the list pages read by: the default order of a list and the column by which\n"
            "// a detail page lists the rows of another kind (or the history of a row). data/schema.sql makes\n"
            "// them with the tables; a database file made from an older schema gets them when it is opened.\n"
            f"inline constexpr std::array<std::string_view, {len(statements)}> kIndexes = {{\n"
            + "".join(f'    "{st}",\n' for st in statements) + "};\n\n}  // namespace mdl\n")


def generate(root, write, formatted, kinds, entities):
    """Writes every kind's record, the presenters' list tables, the entity forms' keys and the
    schema (formatted: the writer that lays C++ out first)."""
    write(root / "data" / "schema.sql", schema(kinds))
    write = formatted
    for k in kinds:
        write(root / "src" / "mdl" / f"{k.file}.hpp", record(k))
    write(root / "src" / "srv" / "presenters" / "kind_table.hpp", kind_table(entities))
    write(root / "src" / "dat" / "forms" / "entity_form_keys.hpp", form_keys(entities))
    write(root / "src" / "mdl" / "indexes.hpp", indexes(kinds))
