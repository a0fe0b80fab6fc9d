#!/usr/bin/env python3
"""Writes the per-kind names of the roles: one plain alias declaration per kind and role.

Run from the repository root:

    python3 tools/kinds/generate.py           # writes the files
    python3 tools/kinds/generate.py --check   # writes nothing; fails if any file would change

Every file it writes is listed in tools/kinds/generated.txt (which it writes too); a file that
drops out of the list is deleted. The text goes through clang-format-14, by that name, so the
files come out the same on every machine.

Every role is written once as a template over the kind's record (src/lib/<package>); the names
the rest of the code uses (`GardenTable`, `GardenFetcher`, ...) are the aliases this script
writes under src/srv/<role>/, one header each, plus one container list per role
(src/app/container/<role>_services.hpp and .cpp). The build never runs this script; its output is committed.
Add a kind in tools/kinds/kinds.py (its one description) or a role here, run it, and commit
what it wrote.
"""

import pathlib
import re
import sys

import actions
import api
import homes
import entity_pages
import form_pages
import kinds
import records
import routes

ROOT = pathlib.Path(__file__).resolve().parents[2]

# The kinds: type name, header of the record under src/mdl (tools/kinds/kinds.py describes them).
KINDS = [(k.name, k.file) for k in kinds.KINDS]

# The roles: directory and namespace under src/srv, name suffix, template, its header, whether
# the name is a container service, and the kinds it is written for (None: all).
ENTITIES = [k.name for k in kinds.ENTITIES]
ROLES = [
    ("tables", "Table", "table::Table", "src/lib/table/table.hpp", True, None),
    ("tables", "Eso", "table::Eso", "src/lib/table/eso.hpp", False, None),
    ("fetchers", "Fetcher", "fetcher::EntityFetcher", "src/lib/fetcher/entity_fetcher.hpp", True, ENTITIES),
    ("fetchers", "Fetcher", "fetcher::SetFetcher", "src/lib/fetcher/set_fetcher.hpp", True, ["Event"]),
    ("handlers", "Handler", "handler::EntityHandler", "src/lib/handler/entity_handler.hpp", True, ENTITIES),
    ("handlers", "Handler", "handler::LogHandler", "src/lib/handler/log_handler.hpp", True, ["Event"]),
    ("serializers", "Serializer", "serializer::EntitySerializer", "src/lib/serializer/entity_serializer.hpp", True, None),
    ("stringers", "Stringer", "stringer::EntityStringer", "src/lib/stringer/entity_stringer.hpp", True, None),
]

# Roles of relation loading and autocompletion (same shape as ROLES).
RELATION_ROLES = [
    ("relationers", "Relationer", "relationer::EntityRelationer", "src/lib/relationer/entity_relationer.hpp", True, None),
    ("hydrators", "Hydrator", "hydrator::EntityHydrator", "src/lib/hydrator/entity_hydrator.hpp", True, None),
    ("completers", "Completer", "completer::EntityCompleter", "src/lib/completer/entity_completer.hpp", True, ENTITIES),
]

# Roles of the search index, its illustrers and the list and detail presenters. The illustrers
# keep one directory per kind ("{kind}" stands for the kind's file name).
SEARCH_ROLES = [
    ("illustrers/{kind}", "SearchIllustrer", "illustrers::SearchIllustrer",
     "src/srv/illustrers/search_illustrer.hpp", False, ENTITIES),
    ("illustrers/{kind}", "SearchIllustrerMod", "illustrers::SearchIllustrerMod",
     "src/srv/illustrers/search_illustrer_mod.hpp", False, ENTITIES),
    ("illustrers/{kind}", "PrimaryColumnIllustrer", "illustrers::PrimaryColumnIllustrer",
     "src/srv/illustrers/primary_column_illustrer.hpp", False, ENTITIES),
    ("presenters", "Presenter", "presenters::EntityPresenter",
     "src/srv/presenters/entity_presenter.hpp", True, ENTITIES),
    ("show_presenters", "ShowPresenter", "show_presenters::EntityShowPresenter",
     "src/srv/show_presenters/entity_show_presenter.hpp", True, ENTITIES),
    ("searchers", "Searcher", "searchers::EntitySearcher",
     "src/srv/searchers/entity_searcher.hpp", True, ENTITIES),
]

# Roles of the form presenters: one presenter per create and per update form of every entity
# kind, each a template over its form record (the seventh item: name, record and its header).
FORM_ROLES = [
    ("form_presenters", "FormPresenter", "form_presenters::EntityFormPresenter",
     "src/srv/form_presenters/entity_form_presenter.hpp", True, ENTITIES,
     (f"{op}{{kind}}FormPresenter", f"forms::{op}{{kind}}Form", f"src/dat/forms/{op.lower()}_{{file}}_form.hpp"))
    for op in ("Create", "Update")
]

# Roles of the actions: records, action objects and steps, binders, form validators and molders.
# Their names follow the operations rather than the kinds; tools/kinds/actions.py writes them.
ACTION_ROLES = ["mae", "binders", "form_validators", "molders"]

ROLES += RELATION_ROLES + SEARCH_ROLES + FORM_ROLES

HEADER = "// Written by tools/kinds/generate.py; edit the script, not this file.\n"


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


# Every file this script writes, one path a line: the list tells generated files from written ones
# (scripts/test.sh checks that they are as this script writes them), and a file that drops out
# of it is deleted on the next run.
GENERATED_LIST = ROOT / "tools" / "kinds" / "generated.txt"
WRITTEN = set()
# With --check nothing is written: the files that would change are listed here instead.
CHECK = "--check" in sys.argv[1:]
DIFFERENT = []


def write(path, text):
    WRITTEN.add(path.relative_to(ROOT).as_posix())
    if not path.exists() or path.read_text() != text:
        if CHECK:
            DIFFERENT.append(path.relative_to(ROOT).as_posix())
            return
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        print("wrote", path.relative_to(ROOT))


def write_generated_list():
    """Writes the list of generated files; deletes those of the previous run not written now."""
    before = [p for p in GENERATED_LIST.read_text().splitlines()[1:]] if GENERATED_LIST.exists() else []
    for stale in sorted(set(before) - WRITTEN):
        if CHECK:
            DIFFERENT.append(stale)
            continue
        (ROOT / stale).unlink(missing_ok=True)
        print("deleted", stale)
    text = ("# Written by tools/kinds/generate.py: the files it writes. Edit the script, not them.\n"
            + "".join(f"{p}\n" for p in sorted(WRITTEN)))
    write(GENERATED_LIST, text)


def role_names(role, kind, kind_file):
    """The per-kind name, the record its template takes and the record's header: by default the
    kind's entity record; a role whose records are others names them in its seventh item."""
    if len(role) > 6:
        name, record, record_header = role[6]
        return (name.format(kind=kind), record.format(kind=kind), record_header.format(file=kind_file))
    return kind + role[1], f"mdl::{kind}", f"src/mdl/{kind_file}.hpp"


# The roles whose services other templates hold by name (the form sections hold form presenters):
# their names are declared beside them.
NAMED_ROLES = {"form_presenters"}


def alias_header(path, role_dir, template, header, name, record, record_header):
    ns = namespace(role_dir)
    named = role_dir in NAMED_ROLES
    return (
        "#pragma once\n\n"
        + HEADER
        + f'\n#include "{header}"\n#include "{record_header}"\n'
        + (f'#include "{actions.SERVICE_NAME}"\n' if named else "") + "\n"
        + f"namespace {ns} {{\n\nusing {name} = {template}<{record}>;\n\n}}  // namespace {ns}\n"
        + homes.ACTIVE.extern(path, f"{template}<{record}>")
        + (actions.service_name(ns, name) if named else "")
    )


def singular(role_dir):
    return role_dir[:-1] if role_dir.endswith("s") else role_dir


def namespace(role_dir):
    """The role's namespace: its directory under src/srv, without a per-kind subdirectory."""
    return role_dir.split("/")[0]


def part_name(role_dir):
    """The container list of a role: "tables" -> "TableServices", "form_presenters" ->
    "FormPresenterServices", "mae" -> "MaeServices"."""
    return "".join(w.capitalize() for w in singular(role_dir).split("_")) + "Services"


def main():
    homes.ACTIVE = homes.Homes([f for _, f in KINDS])
    records.generate(ROOT, write, actions.formatted(write), kinds.KINDS, kinds.ENTITIES)
    services = []
    for role in ROLES:
        role_dir, _, template, header, is_service, only = role[:6]
        for kind, kind_file in KINDS:
            if only is not None and kind not in only:
                continue
            name, record, record_header = role_names(role, kind, kind_file)
            path = ROOT / "src" / "srv" / role_dir.format(kind=kind_file) / f"{snake(name)}.hpp"
            write(path, alias_header(path.relative_to(ROOT).as_posix(), role_dir, template, header, name,
                                     record, record_header))
            if is_service:
                services.append((role_dir, name, path.relative_to(ROOT).as_posix()))
    # Records that hold every kind's service of a role under its own name.
    for role_dir, record, suffix, only in [("fetchers", "Fetchers", "Fetcher", None),
                                         ("handlers", "Handlers", "Handler", None),
                                         ("stringers", "Stringers", "Stringer", None),
                                         ("presenters", "Presenters", "Presenter", ENTITIES),
                                         ("completers", "Completers", "Completer", ENTITIES)]:
        names = sorted(k + suffix for k, _ in KINDS if only is None or k in only)
        path = ROOT / "src" / "srv" / role_dir / f"{role_dir}.hpp"
        incs = "".join(f'#include "src/srv/{role_dir}/{snake(n)}.hpp"\n' for n in names)
        fields = "".join(f"  std::shared_ptr<{role_dir}::{n}> {n};\n" for n in names)
        write(path, "#pragma once\n\n" + HEADER + "\n#include <memory>\n\n" + incs
              + '#include "src/lib/reflect/fields.hpp"\n\n'
              + f"namespace {role_dir} {{\n\n// Every kind's {suffix.lower()}, each under its own name.\nstruct {record} {{\n"
              + fields + f"\n  TAVORO_FIELDS({', '.join(names)})\n}};\n\n}}  // namespace {role_dir}\n")
        services.append((role_dir, record, path.relative_to(ROOT).as_posix()))
    services += [s for s in actions.generate(ROOT, write, ENTITIES) if s[0] in ACTION_ROLES]
    services += api.generate(ROOT, write, ENTITIES)
    services += entity_pages.generate(ROOT, write, ENTITIES)
    services += form_pages.generate(ROOT, write, [(k, f) for k, f in KINDS if k in ENTITIES])
    services += routes.generate(ROOT, actions.formatted(write), ENTITIES)
    # One container list per role, wired in its own translation unit (a long list a kind at a time).
    role_dirs = sorted({s[0] for s in services})
    wirings = []
    for role_dir in role_dirs:
        wirings += write_list(role_dir, sorted((s for s in services if s[0] == role_dir), key=lambda s: s[1]))
    write_role_services(wirings)
    homes.ACTIVE.write(ROOT, actions.formatted(write))
    write_generated_list()


def write_role_services(wirings):
    """All per-role lists as one part of the container, so a new role touches no hand-written file.
    wirings: (wired list, the record it fills), in wiring order."""
    parts = sorted({p for _, p in wirings})
    lines = ["#pragma once", "", HEADER.rstrip(), "", "#include <any>", "#include <string_view>", ""]
    lines += [f'#include "src/app/container/{snake(p)}.hpp"' for p in parts]
    lines += ["", "namespace container {", "",
              "// Every per-role list of services.",
              f"struct RoleServices : {', '.join(parts)} {{}};", "",
              "// Calls f(wiring, part) for every per-role list, in a fixed order.",
              "template <typename F>", "void ForEachRolePart(RoleServices& s, F&& f) {"]
    lines += [f"  f(PartWiring<{w}>(), static_cast<{p}&>(s));" for w, p in wirings]
    lines += ["}", "", "// What a per-role list holds under a service name; empty for none.",
              "inline std::any RoleServiceByName(const RoleServices& s, std::string_view name) {",
              "  std::any found;"]
    lines += [f"  if (!found.has_value()) found = PartWiring<{w}>::ServiceByName(s, name);" for w, _ in wirings]
    lines += ["  return found;", "}", "", "}  // namespace container", ""]
    write(ROOT / "src" / "app" / "container" / "role_services.hpp", "\n".join(lines))


# The lists wired a kind at a time, each kind's slice a record with a header and a unit of its
# own: wiring a route, an action or a view makes and injects its private records too, and sixty
# of them in one unit need several gigabytes (the others stay under half a gigabyte whole); and
# a kind's unit parses that kind's services only.
SLICED = {"api_routes", "app_routes", "html_views", "mae"}


def kind_of(name):
    """The kind a service belongs to ("ListGardenTasksAppRoute" -> "GardenTask"), or "Tools"."""
    return next((k for k, _ in sorted(KINDS, key=lambda k: -len(k[0])) if k in name), "Tools")


def write_list(role_dir, services):
    if role_dir in SLICED:
        return write_sliced_list(role_dir, services)
    part = part_name(role_dir)
    macro = "TAVORO_" + singular(role_dir).upper() + "_SERVICES"
    base = ROOT / "src" / "app" / "container" / f"{snake(part)}"
    lines = ["#pragma once", "", HEADER.rstrip(), "",
             f"// The per-kind {role_dir} of the container."]
    lines += [f'#include "{p}"' for _, _, p in sorted(services, key=lambda s: s[2])]
    lines += ['#include "src/app/container/service_part.hpp"', "", "// clang-format off",
              f"#define {macro}(X) \\"]
    lines += [f"  X({d}, {n}) \\" for d, n, _ in services]
    lines += ["", "// clang-format on", "", "namespace container {", "", f"struct {part} {{",
              f"#define TAVORO_SERVICE_FIELD_(ns, Name) std::shared_ptr<ns::Name> Name;",
              f"  {macro}(TAVORO_SERVICE_FIELD_)", "#undef TAVORO_SERVICE_FIELD_", "",
              "  // Calls visit(name, field) for every service of the list, in its order.",
              "  template <typename Self, typename Visit>",
              "  static void ForEachService(Self& self, Visit&& visit) {",
              "#define TAVORO_VISIT_(ns, Name) visit(std::string_view(#Name), self.Name);",
              f"    {macro}(TAVORO_VISIT_)", "#undef TAVORO_VISIT_", "  }", "};", ""]
    slices = [(part, services)]
    lines += [f"extern template struct PartWiring<{w}>;" for w, _ in slices]
    lines += field_wirings("extern template struct FieldWiring", services)
    lines += ["", "}  // namespace container", ""]
    write(base.with_suffix(".hpp"), "\n".join(lines))
    for wiring, members in slices:
        write(base.parent / f"{snake(wiring)}.cpp",
              f'// Written by tools/kinds/generate.py; edit the script, not this file.\n'
              f'#include "src/app/container/{snake(part)}.hpp"\n\n'
              f"template struct container::PartWiring<container::{wiring}>;\n"
              + "".join(f"{line}\n" for line in field_wirings("template struct container::FieldWiring",
                                                               members)))
    return [(w, part) for w, _ in slices]


def write_sliced_list(role_dir, services):
    """A long list as one record per kind, each with its own header and unit, so that a kind's
    wiring parses that kind's services only; the list is the record of every kind's record."""
    part = part_name(role_dir)
    kinds = sorted({kind_of(n) for _, n, _ in services})
    wirings = [(part + kind, [sv for sv in services if kind_of(sv[1]) == kind]) for kind in kinds]
    folder = ROOT / "src" / "app" / "container"
    for wiring, members in wirings:
        lines = ["#pragma once", "", HEADER.rstrip(), "", "#include <memory>", "#include <string_view>", ""]
        lines += [f'#include "{p}"' for p in sorted({p for _, _, p in members} | {"src/app/container/service_part.hpp"})]
        lines += ["", "namespace container {", "",
                  f"// The {role_dir} of one kind, wired in {snake(wiring)}.cpp.", f"struct {wiring} {{"]
        lines += [f"  std::shared_ptr<{d}::{n}> {n};" for d, n, _ in members]
        lines += ["", "  // Calls visit(name, field) for every service of the list, in its order.",
                  "  template <typename Self, typename Visit>",
                  "  static void ForEachService(Self& self, Visit&& visit) {"]
        lines += [f'    visit(std::string_view("{n}"), self.{n});' for _, n, _ in members]
        lines += ["  }", "};", "", f"extern template struct PartWiring<{wiring}>;"]
        lines += field_wirings("extern template struct FieldWiring", members)
        lines += ["", "}  // namespace container", ""]
        write(folder / f"{snake(wiring)}.hpp", "\n".join(lines))
        write(folder / f"{snake(wiring)}.cpp",
              f'// Written by tools/kinds/generate.py; edit the script, not this file.\n'
              f'#include "src/app/container/{snake(wiring)}.hpp"\n\n'
              f"template struct container::PartWiring<container::{wiring}>;\n"
              + "".join(f"{line}\n" for line in field_wirings("template struct container::FieldWiring",
                                                               members)))
    lines = ["#pragma once", "", HEADER.rstrip(), ""]
    lines += [f'#include "src/app/container/{snake(w)}.hpp"' for w, _ in wirings]
    lines += ["", "namespace container {", "", f"// The per-kind {role_dir} of the container.",
              f"struct {part} : {', '.join(w for w, _ in wirings)} {{}};", "", "}  // namespace container", ""]
    write(folder / f"{snake(part)}.hpp", "\n".join(lines))
    return [(w, part) for w, _ in wirings]


def field_wirings(declaration, services):
    """The wiring of a field that holds one of the services, compiled with the list's wiring:
    a record with such fields (a router, a route) then only calls it."""
    return [""] + [f"{declaration}<std::shared_ptr<{d}::{n}>>;" for d, n, _ in services]


if __name__ == "__main__":
    main()
    if DIFFERENT:
        print("Generated files differ from what tools/kinds/generate.py writes "
              "(edit the script and rerun it, never a generated file):")
        print("".join(f"  {p}\n" for p in DIFFERENT), end="")
        sys.exit(1)
