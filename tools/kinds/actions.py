"""The per-operation declarations of the actions, written by tools/kinds/generate.py.

Every operation is one action object (src/mae/<operation>_mae.hpp, package `mae`) with its input
and output records (src/dat/maes, package `maes`) and its step records (src/mae/<operation>/,
one package per operation). The records of one operation family (create, update, ... for the
seven kinds) are written from the one definition of the family below; the steps' work lives in
the templates of src/srv/mae_kit, so a step file only names the services its step uses and hands
them over. The binders, form validators and molders are aliases of the templates in src/lib.

A family whose steps are written lists them in STEPS; the others get their records and binders
only, until their steps are.
"""

import re
import shutil
import subprocess

import homes
import kinds as described
from tool_list import TOOLS

HEADER = "// Written by tools/kinds/generate.py; edit the script, not this file.\n"

# Pages that take no request fields: their binders are empty records.
EMPTY_BINDERS = ["Home"] + [t.camel for t in TOOLS if not t.wizard]
# Tool forms that have a validator.
TOOL_VALIDATED = list(dict.fromkeys(t.form for t in TOOLS if t.validated))
# The renew-orders wizard's binders and validator have real work and are written by hand; they
# stand in the lists of their roles all the same.
WRITTEN_BY_HAND = ([("binders", f"{t.camel}AppBinder") for t in TOOLS if t.wizard]
                   + [("form_validators", f) for f in dict.fromkeys(t.form + "Validator" for t in TOOLS
                                                                   if t.wizard)])


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def camel(words):
    return "".join(w.capitalize() for w in words.split("_"))


# Where each service comes from: (namespace, header).
def service(name):
    fixed = {
        "Maestro": ("maestro", "src/lib/maestro/maestro.hpp"),
        "SqlDb": ("sql_db", "src/lib/sql_db/sql_db.hpp"),
        "FilesUploader": ("uploader", "src/lib/uploader/files_uploader.hpp"),
    }
    if name in fixed:
        return fixed[name]
    for suffix, ns in [("FormPresenter", "form_presenters"), ("FormValidator", "form_validators"),
                       ("FormMolder", "molders"), ("Handler", "handlers"), ("Fetcher", "fetchers"),
                       ("Hydrator", "hydrators"), ("Presenter", "presenters")]:
        if name.endswith(suffix):
            return ns, f"src/srv/{ns}/{snake(name)}.hpp"
    raise ValueError(name)


def form_header(form):
    return f"src/dat/forms/{snake(form)}.hpp"


class Operation:
    """One operation: its names, its request and response fields, its steps and its binder."""

    def __init__(self, name, family, kind=None):
        self.name, self.family, self.kind = name, family, kind
        self.camel = camel(name)
        self.request = []  # (declaration, field, json key or None)
        self.response = []  # (declaration, field)
        self.includes = set()
        self.files = False
        self.steps = None  # [(step, [services], call)]
        self.mae_services = []
        self.binder = None  # template of the binder, or None
        self.tool = None  # the tool the operation belongs to, if any


def entity_operations(kind):
    t, plural = kind, kind + "s"
    ops = []
    ent = f"std::shared_ptr<mdl::{t}>"
    mdl_inc = f"src/mdl/{snake(t)}.hpp"
    bag = ("std::shared_ptr<form::FormBag>", "FormBag")
    fields = ("presenter::FormFields", "FormFields")
    base_incs = {mdl_inc, "src/lib/form/form_bag.hpp", "src/lib/presenter/form_field.hpp"}

    for family in ["create", "update", "new", "edit"]:
        op = Operation(f"{family}_{snake(t)}", family, t)
        form = ("Create" if family in ("create", "new") else "Update") + t + "Form"
        op.form = form
        op.includes |= base_incs | {form_header(form)}
        op.request.append((f"forms::{form}", "Form", None))
        op.files = t == "Garden" and family in ("create", "update")
        op.response = {
            "create": [(ent, t), bag, (f"forms::{form}", "Form"), fields],
            "update": [(ent, t), bag, fields],
            "new": [bag, (f"forms::{form}", "Form"), fields],
            "edit": [fields, bag, (f"forms::{form}", "Form"), (ent, "Doc")],
        }[family]
        op.binder = "PostedFormBinder" if family in ("create", "update") else "QueriedFormBinder"
        ops.append(op)

    delete = Operation(f"delete_{snake(t)}", "delete", t)
    delete.request.append(("std::string", "Id", "id"))
    delete.includes |= {mdl_inc}
    ops.append(delete)

    lst = Operation(f"list_{snake(plural)}", "list", t)
    lst.request += [("std::int64_t", "Page", "page"), ("std::vector<fetcher::RawFilter>", "Filters", "Filters"),
                    ("std::vector<presenter::Column>", "Columns", "Columns")]
    lst.response = [(f"std::vector<{ent}>", plural),
                    ("std::shared_ptr<fetcher::FetcherPagination>", plural + "Pagination"),
                    (f"maes::EntityList<mdl::{t}>", "List")]
    lst.includes |= {mdl_inc, "src/lib/fetcher/raw_filter.hpp", "src/lib/presenter/column.hpp",
                     "src/lib/fetcher/fetcher_pagination.hpp", "src/dat/maes/entity_list.hpp"}
    lst.binder = "ListBinder"
    ops.append(lst)

    show = Operation(f"show_{snake(t)}", "show", t)
    show.request.append(("std::string", "Id", "id"))
    show.response = [(ent, t), ("std::vector<std::shared_ptr<mdl::Event>>", "Events"),
                     (f"maes::EntityShow<mdl::{t}>", "Show")]
    show.includes |= {mdl_inc, "src/mdl/event.hpp", "src/dat/maes/entity_show.hpp",
                      "src/lib/fetcher/fetcher_pagination.hpp"}
    for rel in described.kind(t).shown_related:
        show.response += [(f"std::vector<std::shared_ptr<mdl::{rel}>>", rel + "s"),
                          ("std::shared_ptr<fetcher::FetcherPagination>", rel + "sPagination")]
        show.includes.add(f"src/mdl/{snake(rel)}.hpp")
    ops.append(show)
    return ops


def other_operations(kinds):
    home = Operation("home", "home")
    home.response = [("std::int64_t", k + "Count") for k in kinds]
    ops = [home]
    for t in TOOLS:
        op = Operation(t.name, t.family)
        op.tool = t
        if t.form:
            form = t.form
            op.form = form
            op.request.append((f"forms::{form}", "Form", None))
            op.includes.add(form_header(form))
            if t.family in ("perform", "see"):
                op.response = [(f"maes::FormScope<forms::{form}>", "FormScope")]
                op.includes.add("src/dat/maes/form_scope.hpp")
        ops.append(op)
    return ops


def add_tool_steps(op):
    """The tool pages: perform and see configure their form (perform also validates it and says
    it performed), instruct, display and overview do nothing."""
    nothing = "Nothing(c, in, out)"
    if op.family in ("perform", "see"):
        presenter = op.form + "Presenter"
        configure = (f"ConfigureToolForm(c, in, out, *{presenter}, *Maestro)" if op.tool.wizard
                     else "ConfigureEmptyForm(c, in, out, *Maestro)")
        configure_step = ("ConfigureFormStep", ["Maestro", presenter], configure)
    if op.family == "perform":
        validator = op.form + "Validator"
        title = " ".join(w.capitalize() for w in op.name.split("_")[1:]) + " performed"
        op.steps = [configure_step,
                    ("ValidateFormStep", ["Maestro", validator],
                     f"ValidateToolForm(c, in, out, *{validator}, *Maestro)"),
                    ("PerformStep", ["Maestro"], f'Perform(c, in, out, *Maestro, "{title}")')]
    elif op.family == "see":
        op.steps = [("SeeStep", ["Maestro"], nothing), configure_step]
    else:
        step = {"instruct": "PerformStep", "display": "DisplayStep", "overview": "OverviewStep"}[op.family]
        op.steps = [(step, ["Maestro"], nothing)]
    op.mae_services = ["Maestro"]


def add_steps(op):
    """The steps of the families whose steps are written; the others keep none."""
    if op.tool:
        return add_tool_steps(op)
    t = op.kind
    if op.family == "create":
        presenter, validator, molder = f"Create{t}FormPresenter", f"Create{t}FormValidator", f"Create{t}FormMolder"
        upload = ["FilesUploader"] if op.files else []
        op.steps = [
            ("AuthorizeStep", ["Maestro"], "Authorize(c, in, out)"),
            ("ConfigureFormStep", [presenter, "Maestro"], f"ConfigureForm(c, in, out, *{presenter}, *Maestro)"),
            ("ValidateFormStep", [validator, "Maestro"], f"ValidateForm(c, in, out, *{validator}, *Maestro)"),
            ("SaveEntityStep", sorted([molder, "EventHandler", f"{t}Handler", "Maestro"] + upload),
             f"SaveCreated(c, in, out, out.Response.{t}, *{molder}, *{t}Handler, *EventHandler, *Maestro"
             + (", FilesUploader.get())" if op.files else ")")),
        ]
        op.mae_services = [molder, validator, f"{t}Handler", "Maestro", "SqlDb"]
    elif op.family == "update":
        validator, molder = f"Update{t}FormValidator", f"Update{t}FormMolder"
        upload = ["FilesUploader"] if op.files else []
        op.steps = [
            ("AuthorizeStep", ["Maestro"], "Authorize(c, in, out)"),
            ("ValidateFormStep", sorted([validator, f"{t}Fetcher", molder, "Maestro"]),
             f"ValidateUpdate(c, in, out, *{validator}, *{t}Fetcher, *{molder}, *Maestro)"),
            ("SaveEntityStep", sorted([molder, "EventHandler", f"{t}Fetcher", f"{t}Handler", "Maestro"] + upload),
             f"SaveUpdated(c, in, out, out.Response.{t}, *{t}Fetcher, *{molder}, *{t}Handler, *EventHandler, "
             "*Maestro" + (", FilesUploader.get())" if op.files else ")")),
        ]
        op.mae_services = [f"{t}Handler", "Maestro", "SqlDb", molder, validator]
    elif op.family == "new":
        presenter = f"Create{t}FormPresenter"
        op.steps = [
            ("AuthorizeStep", ["Maestro"], "Authorize(c, in, out)"),
            ("ConfigureFormStep", [presenter, "Maestro"], f"ConfigureForm(c, in, out, *{presenter}, *Maestro)"),
            ("SetupBreadcrumbStep", ["Maestro"], "SetupBreadcrumb(c, in, out)"),
        ]
        op.mae_services = [f"{t}Fetcher", "Maestro"]
    elif op.family == "edit":
        presenter, molder = f"Update{t}FormPresenter", f"Update{t}FormMolder"
        op.steps = [
            ("AuthorizeStep", ["Maestro"], "Authorize(c, in, out)"),
            ("ConfigureForm", [f"{t}Fetcher", "Maestro", molder, presenter],
             f"ConfigureEditForm(c, in, out, *{t}Fetcher, *{molder}, *{presenter}, *Maestro)"),
            ("SetupBreadcrumbStep", ["Maestro"], "SetupBreadcrumb(c, in, out)"),
        ]
        op.mae_services = [f"{t}Fetcher", "Maestro", molder]
    elif op.family == "delete":
        op.steps = [
            ("AuthorizeStep", ["Maestro"], "Authorize(c, in, out)"),
            ("DeleteEntityStep", [f"{t}Fetcher", f"{t}Handler", "Maestro"],
             f"DeleteEntity(c, in, out, *{t}Fetcher, *{t}Handler, *Maestro)"),
        ]
        op.mae_services = [f"{t}Fetcher", f"{t}Handler", "Maestro"]
    elif op.family == "list":
        plural = t + "s"
        op.steps = [
            ("AuthorizeStep", ["Maestro"], "Authorize(c, in, out)"),
            (f"Add{t}SetToResponseStep", [f"{t}Fetcher", f"{t}Hydrator", f"{t}Presenter", "Maestro"],
             f"AddSetToResponse(c, in, out, out.Response.{plural}, out.Response.{plural}Pagination, "
             f"*{t}Fetcher, *{t}Hydrator, *{t}Presenter, *Maestro)"),
            ("SetupBreadcrumbStep", ["Maestro"], "SetupBreadcrumb(c, in, out)"),
        ]
        op.mae_services = [f"{t}Fetcher", "Maestro"]
    elif op.family == "show":
        related = described.kind(t).shown_related
        op.steps = [
            ("AuthorizeStep", ["Maestro"], "Authorize(c, in, out)"),
            ("FetchEntityStep", [f"{t}Fetcher", f"{t}Hydrator", "Maestro"],
             f"FetchEntity(c, in, out, out.Response.{t}, *{t}Fetcher, *{t}Hydrator)"),
        ] + [
            (f"Add{rel}sToResponseStep", sorted([f"{rel}Fetcher", f"{rel}Hydrator", "Maestro"]),
             f"AddRelatedToResponse<mdl::{t}>(c, in, out, out.Response.{rel}s, out.Response.{rel}sPagination, "
             f"*{rel}Fetcher, *{rel}Hydrator)")
            for rel in related
        ] + [
            ("SetupBreadcrumbStep", [f"{t}Fetcher", "Maestro"], f"SetupShowBreadcrumb(c, in, out, *{t}Fetcher)"),
            ("FetchEventsStep", ["EventFetcher", "Maestro"], f"FetchEvents<mdl::{t}>(c, in, out, *EventFetcher)"),
        ]
        op.mae_services = ["Maestro"] + [f"{rel}Fetcher" for rel in related]
    elif op.family == "home":
        kinds = [f[: -len("Count")] for _, f in op.response]
        fetchers = [k + "Fetcher" for k in kinds]
        slots = ", ".join(f"mae_kit::CountInto(out.Response.{k}Count, *{k}Fetcher)" for k in kinds)
        op.steps = [("FetchCounts", sorted(fetchers + ["Maestro"]), f"FetchCounts(c, in, out, {slots})")]
        op.mae_services = ["Maestro"]


def include_lines(paths):
    return "".join(f'#include "{p}"\n' for p in sorted(paths))


# The formatter the generated text is laid out with, by its versioned name: another version lays
# some lines out differently, and the generated files must come out the same on every machine
# (scripts/install.sh installs it).
FORMATTER = "clang-format-14"


def formatted(write):
    """The writer, with the text laid out by the repository's .clang-format first."""
    tool = shutil.which(FORMATTER)
    if tool is None:
        raise SystemExit(f"{FORMATTER} not found: scripts/install.sh installs it")

    def format_and_write(path, text):
        text = subprocess.run([tool, f"--assume-filename={path}"], input=text, text=True,
                              capture_output=True, check=True).stdout
        write(path, text)
    return format_and_write


SERVICE_NAME = "src/lib/reflect/service_name.hpp"


def service_name(ns, name):
    """The declaration of the name the container wires ns::name by."""
    return f"\nTAVORO_SERVICE_NAME({ns}, {name});\n"


def header_file(includes, namespace, body):
    std = sorted({inc for inc in includes if not inc.endswith(".hpp")})
    own = sorted({inc for inc in includes if inc.endswith(".hpp")})
    text = "#pragma once\n\n" + HEADER + "\n"
    if std:
        text += "".join(f"#include <{i}>\n" for i in std) + "\n"
    text += include_lines(own)
    return text + f"\nnamespace {namespace} {{\n\n{body}\n}}  // namespace {namespace}\n"


def field_list(fields, keys=None):
    """TAVORO_FIELDS, or the written list when a field's key differs from its name."""
    if keys and any(k and k != f for f, k in zip(fields, keys)):
        items = ",\n                      ".join(
            f'reflect::Field{{"{k or f}", &Self::{f}}}' for f, k in zip(fields, keys))
        return ("  template <typename Self>\n  static constexpr auto TavoroFields() {\n"
                f"    return std::tuple{{{items}}};\n  }}\n")
    return f"  TAVORO_FIELDS({', '.join(fields)})\n"


def std_includes(decls):
    out = {"memory"} if any("shared_ptr" in d for d in decls) else set()
    for word, inc in [("std::vector", "vector"), ("std::string", "string"), ("std::int64_t", "cstdint")]:
        if any(word in d for d in decls):
            out.add(inc)
    return out


def initialiser(decl):
    return " = 0" if decl == "std::int64_t" else (" = false" if decl == "bool" else "")


def record(name, doc, fields, includes, keys=None):
    decls = [d for d, _ in fields]
    body = f"// {doc}\nstruct {name} {{\n"
    body += "".join(f"  {d} {f}{initialiser(d)};\n" for d, f in fields)
    body += ("\n" if fields else "") + field_list([f for _, f in fields], keys)
    body += "};\n"
    incs = set(includes) | std_includes(decls) | {"src/lib/reflect/fields.hpp"}
    if keys and any(k and k != f for (_, f), k in zip(fields, keys)):
        incs.add("tuple")
    return header_file(incs, "maes", body)


def write_records(root, write, op):
    c = op.camel
    path = root / "src" / "dat" / "maes"
    req_fields = [(d, f) for d, f, _ in op.request]
    req_keys = [k for _, _, k in op.request]
    req_incs = {i for i in op.includes if "forms/" in i or "raw_filter" in i or "presenter/column" in i}
    if op.files:
        files = f"{c}MaeFiles"
        write(path / f"{snake(files)}.hpp",
              record(files, "The upload reference posted beside the form as \"files[picture]\".",
                     [("std::string", "Picture")], set()))
        req_fields.append((f"maes::{files}", "Files"))
        req_keys.append(None)
        req_incs.add(f"src/dat/maes/{snake(files)}.hpp")
    write(path / f"{snake(c)}_mae_in_req.hpp",
          record(f"{c}MaeInReq", f"What a {op.name} request asks for.", req_fields, req_incs, req_keys))
    write(path / f"{snake(c)}_mae_in.hpp",
          record(f"{c}MaeIn", f"The input of {op.name}: the request and where it came from.",
                 [(f"maes::{c}MaeInReq", "Request"), ("in_context::InContext", "Context")],
                 {f"src/dat/maes/{snake(c)}_mae_in_req.hpp", "src/lib/in_context/in_context.hpp"}))
    res_incs = op.includes
    write(path / f"{snake(c)}_mae_out_res.hpp",
          record(f"{c}MaeOutRes", f"What the steps of {op.name} produce.", op.response, res_incs))
    out_body = (f"// The output of {op.name}. Ctx is the context Act was called with; it lives as long as the "
                f"request.\nstruct {c}MaeOut {{\n  std::shared_ptr<maes::{c}MaeIn> In;\n"
                f"  maes::{c}MaeOutRes Response;\n  bool Success = false;\n"
                "  const ctx::Context* Ctx = nullptr;\n  out_extra::OutExtra Extra;\n};\n")
    write(path / f"{snake(c)}_mae_out.hpp",
          header_file({"memory", f"src/dat/maes/{snake(c)}_mae_in.hpp", f"src/dat/maes/{snake(c)}_mae_out_res.hpp",
                       "src/lib/ctx/context.hpp", "src/lib/out_extra/out_extra.hpp"}, "maes", out_body))


def write_steps(root, write, op):
    c = op.camel
    records = {f"src/dat/maes/{snake(c)}_mae_in.hpp", f"src/dat/maes/{snake(c)}_mae_out.hpp"}
    signature = f"(const ctx::Context& c, maes::{c}MaeIn& in, maes::{c}MaeOut& out) const"
    for step, services, call in op.steps:
        base = root / "src" / "mae" / op.name / snake(step)
        fields = "".join(f"  std::shared_ptr<{service(s)[0]}::{s}> {s};\n" for s in services)
        body = (f"struct {step} {{\n{fields}\n  maestro::StepAnswer Act{signature};\n\n"
                f"  TAVORO_FIELDS({', '.join(services)})\n}};\n")
        incs = records | {service(s)[1] for s in services} | {"memory", "src/lib/maestro/step.hpp",
                                                             "src/lib/reflect/fields.hpp"}
        write(base.with_suffix(".hpp"), header_file(incs, op.name, body))
        kit = {"SaveCreated": "create_steps", "SaveUpdated": "update_steps",
               "ValidateUpdate": "update_steps", "DeleteEntity": "delete_steps", "ConfigureEditForm": "edit_steps",
               "AddSetToResponse": "list_steps", "FetchEntity": "show_steps",
               "AddRelatedToResponse": "show_steps", "SetupShowBreadcrumb": "show_steps",
               "FetchEvents": "show_steps", "FetchCounts": "home_steps"}.get(re.split(r"[(<]", call)[0],
                                                                             "form_steps")
        write(base.with_suffix(".cpp"),
              HEADER + f'#include "src/mae/{op.name}/{snake(step)}.hpp"\n\n'
              f'#include "src/srv/mae_kit/{"tool_steps" if op.tool else kit}.hpp"\n\nnamespace {op.name} {{\n\n'
              f"maestro::StepAnswer {step}::Act{signature} {{\n  return mae_kit::{call};\n}}\n\n"
              f"}}  // namespace {op.name}\n")


def write_mae(root, write, op):
    c = op.camel
    steps = [s for s, _, _ in op.steps]
    fields = sorted([(s, f"{op.name}::{s}") for s in steps]
                    + [(s, f"{service(s)[0]}::{s}") for s in op.mae_services])
    result = f"std::pair<std::shared_ptr<maes::{c}MaeOut>, fault::ErrorPtr>"
    body = (f"// The {op.name} action: hands its steps, in order, to the step runner.\nstruct {c}Mae {{\n"
            + f"  using In = maes::{c}MaeIn;\n  using Out = maes::{c}MaeOut;\n\n"
            + "".join(f"  std::shared_ptr<{t}> {n};\n" for n, t in fields)
            + f"\n  {result} Act(const ctx::Context& c, std::shared_ptr<maes::{c}MaeIn> in) const;\n\n"
            + f"  TAVORO_FIELDS({', '.join(n for n, _ in fields)})\n}};\n")
    incs = ({"memory", "utility", "base/fault/error_value.hpp", "src/lib/ctx/context.hpp",
             "src/lib/reflect/fields.hpp", f"src/dat/maes/{snake(c)}_mae_in.hpp",
             f"src/dat/maes/{snake(c)}_mae_out.hpp", SERVICE_NAME}
            | {f"src/mae/{op.name}/{snake(s)}.hpp" for s in steps}
            | {service(s)[1] for s in op.mae_services})
    path = root / "src" / "mae" / f"{op.name}_mae"
    write(path.with_suffix(".hpp"), header_file(incs, "mae", body) + service_name("mae", f"{c}Mae"))
    binds = ", ".join(f"maestro::Bind({s})" for s in steps)
    write(path.with_suffix(".cpp"),
          HEADER + f'#include "src/mae/{op.name}_mae.hpp"\n\n#include "src/srv/mae_kit/run.hpp"\n\n'
          f"namespace mae {{\n\n{result} {c}Mae::Act(const ctx::Context& c,\n"
          f"    std::shared_ptr<maes::{c}MaeIn> in) const {{\n"
          f"  return mae_kit::Run<maes::{c}MaeOut>(c, std::move(in), {{{binds}}});\n}}\n\n}}  // namespace mae\n")
    return ("mae", f"{c}Mae", path.with_suffix(".hpp").relative_to(root).as_posix())


def alias(root, write, ns, name, target, includes, named=False):
    """One alias header; named: the routes hold the service, so its wiring name is declared too."""
    path = root / "src" / "srv" / ns / f"{snake(name)}.hpp"
    write(path, header_file(set(includes) | ({SERVICE_NAME} if named else set()), ns, f"using {name} = {target};\n")
          + homes.ACTIVE.extern(path.relative_to(root).as_posix(), target)
          + (service_name(ns, name) if named else ""))
    return (ns, name, path.relative_to(root).as_posix())


def write_binders(root, write, ops):
    services = []
    for op in ops:
        if op.binder is None:
            continue
        c = op.camel
        services.append(alias(root, write, "binders", f"{c}AppBinder",
                              f"binders::{op.binder}<maes::{c}MaeIn>",
                              {f"src/srv/binders/{snake(op.binder)}.hpp",
                               f"src/dat/maes/{snake(c)}_mae_in.hpp"}, named=True))
    for name in EMPTY_BINDERS:
        binder = f"{name}AppBinder"
        path = root / "src" / "srv" / "binders" / f"{snake(binder)}.hpp"
        write(path, header_file({"src/lib/reflect/fields.hpp", SERVICE_NAME}, "binders",
                                f"// The page reads no request field.\nstruct {binder} {{\n  TAVORO_FIELDS()\n}};\n")
              + service_name("binders", binder))
        services.append(("binders", binder, path.relative_to(root).as_posix()))
    return services


def write_forms_services(root, write, kinds):
    services = []
    forms = [(f"{verb}{k}Form", k, verb) for k in kinds for verb in ("Create", "Update")]
    for form, kind, verb in forms:
        services.append(alias(root, write, "molders", f"{form}Molder",
                              f"molder::{verb}FormMolder<forms::{form}, mdl::{kind}>",
                              {f"src/lib/molder/{verb.lower()}_form_molder.hpp", form_header(form),
                               f"src/mdl/{snake(kind)}.hpp"}))
    for form in [f for f, _, _ in forms] + TOOL_VALIDATED:
        services.append(alias(root, write, "form_validators", f"{form}Validator",
                              f"form_validator::FormValidator<forms::{form}>",
                              {"src/lib/form_validator/form_validator.hpp", form_header(form)}))
    return services


def generate(root, write, kinds):
    """Writes every declaration; answers the container services (namespace, name, header)."""
    write = formatted(write)
    ops = [op for k in kinds for op in entity_operations(k)] + other_operations(kinds)
    services = []
    for op in ops:
        write_records(root, write, op)
        add_steps(op)
        if op.steps:
            write_steps(root, write, op)
            services.append(write_mae(root, write, op))
    services += write_binders(root, write, ops)
    services += write_forms_services(root, write, kinds)
    services += [(ns, name, f"src/srv/{ns}/{snake(name)}.hpp") for ns, name in WRITTEN_BY_HAND]
    return services
