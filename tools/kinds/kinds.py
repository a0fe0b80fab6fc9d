"""The one description of every kind: everything the code knows of a kind is read from here.

tools/kinds/generate.py writes from it the kind's record (src/mdl/<kind>.hpp: members, SQL
columns, words, completer keys, relations), its list columns and filters
(src/srv/presenters/kind_table.hpp), its detail card (src/srv/sections/kind_pages.hpp), the
related lists of its detail page, the keys and labels of its forms
(src/dat/forms/entity_form_keys.hpp), its table and indexes (data/schema.sql,
src/mdl/indexes.hpp) and its schemas in docs/openapi.json.

A kind is its type name and its members in declaration order. A column's member name, label and
type follow from its SQL column ("start_date": `StartDate`, "Start Date", a time); every kind
starts with "id", "created_at" and "updated_at", which are not listed. What can be said of a
column:
- note: the comment beside the member;
- filter: its lists may filter by it (ids and foreign keys always may). The filters whose values
  are ids or texts are also the keys an autocompletion reads;
- listed: the kind's own list shows it (False: only the detail page);
- shape: how a text is drawn ("LongText", "Json", "Wip"; plain by default);
- card: the detail card shows it (foreign keys never do);
- form: its kind's create and update forms post it (src/dat/forms/entity_form_keys.hpp);
- form_hidden: the forms post it without showing it.
"""

import re


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def camel(words):
    return "".join(w.capitalize() for w in words.split("_"))


class Column:
    """One SQL column: its `table::` maker ("Text", "ForeignKey", ...) and what the pages do with it."""

    # The member type of each maker and its initialiser.
    TYPES = {"Id": ("std::string", ""), "Time": ("tempo::Instant", ""), "Text": ("std::string", ""),
             "Bytes": ("std::string", ""), "Decimal": ("double", " = 0"), "Flag": ("bool", " = false"),
             "Integer": ("std::int64_t", " = 0"), "ForeignKey": ("std::string", ""),
             "Schema": ("mdl::PlantingSchema", "")}
    # The filter of each maker a list may filter by.
    FILTERS = {"Id": "Id", "Text": "String", "ForeignKey": "RelationId", "Flag": "Boolean", "Integer": "Integer"}

    def __init__(self, maker, key, note=None, filter=False, listed=True, shape=None, card=True, form=True,
                 form_hidden=False):
        self.maker, self.key, self.note = maker, key, note
        self.form, self.form_hidden = form and maker != "Id", form_hidden
        self.member = camel(key)
        self.filter = self.FILTERS[maker] if filter or maker in ("Id", "ForeignKey") else None
        self.listed, self.shape = listed, shape
        self.card = card and maker not in ("Id", "ForeignKey") and key not in ("created_at", "updated_at")
        if maker == "ForeignKey":
            self.target = camel(key.removesuffix("_id"))
            self.note = "empty: none"

    @property
    def label(self):
        """The column's title; a foreign key's is its kind's, and it shows the loaded record."""
        words = self.key.removesuffix("_id") if self.maker == "ForeignKey" else self.key
        return " ".join(w.capitalize() for w in words.split("_"))

    @property
    def shown(self):
        """The member the lists and the detail page show: a foreign key's loaded record."""
        return self.target if self.maker == "ForeignKey" else self.member

    def declaration(self):
        decl, init = self.TYPES[self.maker]
        return decl, self.member, init


class Relation:
    """A relation the record loads: "HasMany" (every record of target that refers to this one) or
    "BelongsTo" (the record its foreign key names)."""

    def __init__(self, maker, target):
        self.maker, self.target = maker, target

    def declaration(self):
        if self.maker == "HasMany":
            return f"std::vector<std::shared_ptr<{self.target}>>", self.target + "s", ""
        return f"std::shared_ptr<mdl::{self.target}>", self.target, ""

    @property
    def note(self):
        return "loaded" if self.maker == "HasMany" else f"loaded by {self.target}Id"

    def call(self, kind):
        if self.maker == "HasMany":
            return (f'relationer::HasMany("{snake(self.target)}s", &{kind}::{self.target}s, '
                    f'"{snake(kind)}_id")')
        return (f'relationer::BelongsTo("{snake(self.target)}", &{kind}::{self.target}, '
                f"&{kind}::{self.target}Id)")


def text(key, **kw):
    return Column("Text", key, **kw)


def time(key, **kw):
    return Column("Time", key, **kw)


def foreign_key(key):
    return Column("ForeignKey", key)


def has_many(target):
    return Relation("HasMany", target)


def belongs_to(target):
    return Relation("BelongsTo", target)


class Kind:
    """One kind: its type name, members in declaration order, and the order of its lists."""

    def __init__(self, name, members, default_order="", doc=None, entity=True, indexes=()):
        self.name, self.file, self.doc, self.entity = name, snake(name), doc, entity
        self.default_order = default_order
        # The indexes besides those of the default order and the foreign keys: (name, columns).
        self.own_indexes = list(indexes)
        stamps = [Column("Id", "id"), time("created_at"), time("updated_at")]
        self.members = stamps + members

    @property
    def columns(self):
        return [m for m in self.members if isinstance(m, Column)]

    @property
    def relations(self):
        return [m for m in self.members if isinstance(m, Relation)]

    @property
    def filters(self):
        return [(c.key, c.filter) for c in self.columns if c.filter]

    @property
    def completer_keys(self):
        """The filter keys an autocompletion may use: it compares ids and texts only."""
        return [key for key, f in self.filters if f in ("Id", "String", "RelationId")]

    @property
    def card(self):
        return [c.key for c in self.columns if c.card]

    @property
    def shown_related(self):
        """The kinds listed on the detail page: those that refer to this one."""
        return [r.target for r in self.relations if r.maker == "HasMany"]

    @property
    def form_columns(self):
        """The columns its create form posts, in form order (the update form adds "id")."""
        return [c for c in self.columns[3:] if c.form]

    @property
    def indexes(self):
        """(name, columns) of every index its reads use: the default order of its lists, each
        foreign key (by which another kind's detail page lists its rows), and its own."""
        found = [(self.default_order, self.default_order)] if self.default_order else []
        found += sorted((c.key, c.key) for c in self.columns if c.maker == "ForeignKey")
        return [(f"{self.table}_{name}", columns) for name, columns in found + self.own_indexes]

    @property
    def table(self):
        return self.file + "s"


KINDS = [
    Kind("Garden", default_order="name", members=[
        text("name", filter=True),
        text("picture", note="the posted picture reference"),
        has_many("GardenTask"),
        has_many("Plantation"),
    ]),
    Kind("GardenTask", members=[
        text("description", listed=False, shape="LongText"),
        text("name", filter=True),
        time("start_date", note="zero: not set"),
        foreign_key("garden_id"),
        foreign_key("plantation_id"),
        belongs_to("Garden"),
        belongs_to("Plantation"),
    ]),
    Kind("Plant", members=[
        Column("Bytes", "data", note="raw JSON bytes as posted; may be empty", listed=False, shape="Json"),
        text("description", listed=False, shape="LongText"),
        text("exposition", filter=True),
        Column("Decimal", "harvested"),
        text("name", filter=True),
        Column("Flag", "perennial", filter=True),
        Column("Schema", "planting_schema", shape="Wip", card=False, form=False),
        text("reference", filter=True),
        Column("Integer", "size", filter=True),
        has_many("PlantTask"),
        has_many("Plantation"),
        has_many("SeedProgram"),
    ]),
    Kind("PlantTask", members=[
        text("description", listed=False, shape="LongText"),
        text("name", filter=True),
        time("start_date", note="zero: not set", form_hidden=True),
        foreign_key("plant_id"),
        belongs_to("Plant"),
    ]),
    Kind("Plantation", members=[
        text("name", filter=True),
        time("planted_at", note="zero: not set"),
        has_many("GardenTask"),
        foreign_key("plant_id"),
        belongs_to("Plant"),
        foreign_key("garden_id"),
        belongs_to("Garden"),
    ]),
    Kind("SeedProgram", members=[
        text("contact", note="whom to ask for the seeds", filter=True),
        text("description", listed=False, shape="LongText"),
        text("name", filter=True),
        foreign_key("plant_id"),
        belongs_to("Plant"),
    ]),
    Kind("User", doc="A user the application manages (the login identity is the framework's own matter).",
         members=[text("name", filter=True)]),
    Kind("Event", entity=False, indexes=[("resource", "resource_type, resource_id")],
         doc="One entry of the event log: who did what to which resource, and when. Written once per create\n"
             "and update, never changed or deleted.",
         members=[
             text("what", note='the operation, "create_garden"'),
             text("who", note="the logged-in identity, empty for none"),
             time("when"),
             text("why", note="always empty"),
             text("resource_id", note="the entity's id"),
             text("resource_type", note='the entity kind in snake case, "garden_task"'),
         ]),
]

# The kinds that have pages, forms and actions (the event log is written by the others).
ENTITIES = [k for k in KINDS if k.entity]


def kind(name):
    return next(k for k in KINDS if k.name == name)
