"""The page routes of "/app", written by tools/kinds/generate.py.

Every page route is one line: a named subclass of a family template of
src/app/routing/app_routes (PageRoute, FormRoute, RedirectRoute, FlashRoute), written to
src/app/routing/app_routes/<route>.hpp. The router's list of them, src/app/routers/page_routes.hpp,
holds one field per route in the alphabetical order of the type names; AppRouter mounts them in
that order, and the container gets them as the list of the role "app_routes".

Adding routes: write a module tools/kinds/<something>_pages.py with a function
`routes(kinds)` that answers a list of routes made by the functions below (page, form,
redirect, flash), and run generate.py. Every *_pages.py module is collected; no other file
changes.
"""

import importlib
import pathlib
import re

import homes

HEADER = "// Written by tools/kinds/generate.py; edit the script, not this file.\n"
FAMILIES = "src/app/routing/app_routes"


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def kebab(name):
    return snake(name).replace("_", "-")


class Route:
    """One route: its type name, the family template with its arguments, and the headers."""

    def __init__(self, op, family, args, includes):
        self.name = f"{op}AppRoute"
        self.family, self.args, self.includes = family, args, set(includes)

    def header(self):
        return f"{FAMILIES}/{snake(self.name)}.hpp"


def named(ns, name, header):
    """A service the route holds; its wiring name is declared beside it (TAVORO_SERVICE_NAME)."""
    return f"Named<{ns}::{name}>", header


def mae(op):
    return named("mae", f"{op}Mae", f"src/mae/{snake(op)}_mae.hpp")


def view(name):
    return named("html_views", name, f"src/srv/html_views/{snake(name)}.hpp")


def binder(op):
    return named("binders", f"{op}AppBinder", f"src/srv/binders/{snake(op)}_app_binder.hpp")


def path_of(op, path):
    return f'"{kebab(op) if path is None else path}"'


def page(op, path=None, reads=None, page_view=None):
    """GET: runs the action and shows the view (`{op}View` unless named). reads: None (the
    input carries its context only), "id" (the query value "id") or "binder" (`{op}AppBinder`)."""
    (m, mh), (v, vh) = mae(op), view(page_view or f"{op}View")
    args, incs = [path_of(op, path), m, v], {mh, vh, f"{FAMILIES}/page_route.hpp"}
    if reads == "id":
        args.append("ReadsId")
    elif reads == "binder":
        b, bh = binder(op)
        args.append(f"Binds<{b}>")
        incs.add(bh)
    elif reads is not None:
        raise ValueError(reads)
    return Route(op, "PageRoute", args, incs)


def to_page(urler_op):
    """The default target: a page of AppUrler without parameters ("Home", "ListGardens")."""
    return f"ToPage<&urlers::AppUrler::{urler_op}>", set()


def to_saved(urler_op, out_res, member):
    """The default target: the detail page (urler_op, "ShowGarden") of the entity the action
    saved in its response (out_res, "CreateGardenMaeOutRes", member "Garden")."""
    return (f"ToSaved<&urlers::AppUrler::{urler_op}, &maes::{out_res}::{member}>",
            {f"src/dat/maes/{snake(out_res)}.hpp"})


def form(op, form_view, form_out, target, path=None):
    """POST: a form submission; an invalid form shows form_view again over a form_out
    ("NewGardenMaeOut") converted from the submission; a success redirects to target."""
    (b, bh), (m, mh), (v, vh) = binder(op), mae(op), view(form_view)
    t, th = target
    args = [path_of(op, path), b, m, v, f"maes::{form_out}", t]
    incs = {bh, mh, vh, f"src/dat/maes/{snake(form_out)}.hpp", f"{FAMILIES}/form_route.hpp",
            f"{FAMILIES}/targets.hpp"} | th
    return Route(op, "FormRoute", args, incs)


def redirect(op, target, reads=None, path=None):
    """POST: runs the action, keeps its messages as flashes and redirects to target. reads:
    None or "id"."""
    (m, mh), (t, th) = mae(op), target
    args = [path_of(op, path), m, t] + (["ReadsId"] if reads == "id" else [])
    if reads not in (None, "id"):
        raise ValueError(reads)
    return Route(op, "RedirectRoute", args,
                 {mh, f"{FAMILIES}/redirect_route.hpp", f"{FAMILIES}/targets.hpp"} | th)


def flash(op, path=None):
    """POST: runs the action, keeps its messages as flashes, answers 200 with no body."""
    m, mh = mae(op)
    return Route(op, "FlashRoute", [path_of(op, path), m], {mh, f"{FAMILIES}/flash_route.hpp"})


def collect(kinds):
    """Every route of every *_pages.py module, sorted by type name; a name given twice stops."""
    found = []
    for module_path in sorted(pathlib.Path(__file__).parent.glob("*_pages.py")):
        found += importlib.import_module(module_path.stem).routes(kinds)
    names = [r.name for r in found]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        raise ValueError("routes given twice: " + ", ".join(twice))
    return sorted(found, key=lambda r: r.name)


def header_file(includes, body, std=()):
    text = "#pragma once\n\n" + HEADER + "\n"
    text += "".join(f"#include <{i}>\n" for i in std) + ("\n" if std else "")
    text += "".join(f'#include "{i}"\n' for i in sorted(includes))
    return text + f"\n{body}"


def route_header(route):
    args = ",\n    ".join(route.args)
    base = f"{route.family}<{args}>"
    body = (f"namespace app_routes {{\n\n"
            f"{homes.ACTIVE.instance(route.header(), base, 'app_routes')}\n"
            f"struct {route.name} final : {base} {{}};\n\n"
            f"}}  // namespace app_routes\n")
    return header_file(route.includes | {f"{FAMILIES}/named.hpp"}, body)


def page_routes_header(routes):
    fields = "".join(f"  std::shared_ptr<app_routes::{r.name}> {r.name};\n" for r in routes)
    names = ", ".join(r.name for r in routes)
    body = ("namespace routers {\n\n"
            "// Every page route of \"/app\", each under its type name, in alphabetical order: the\n"
            "// order in which AppRouter mounts them.\n"
            f"struct PageRoutes {{\n{fields}{chr(10) if routes else ''}"
            f"  TAVORO_FIELDS({names})\n}};\n\n}}  // namespace routers\n")
    return header_file({r.header() for r in routes} | {"src/lib/reflect/fields.hpp"}, body,
                       ["memory"] if routes else [])


def generate(root, write, kinds):
    """Writes every route and the router's list; answers the routes as container services
    (namespace, name, header)."""
    routes = collect(kinds)
    services = []
    for route in routes:
        write(root / route.header(), route_header(route))
        services.append(("app_routes", route.name, route.header()))
    write(root / "src/app/routers/page_routes.hpp", page_routes_header(routes))
    return services
