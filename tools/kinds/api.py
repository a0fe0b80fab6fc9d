"""The per-operation declarations of the JSON API, written by tools/kinds/generate.py.

Per entity kind and operation (create, update, list) one JSON view (src/srv/json_views, an alias
of the view templates there) and one API route (src/app/routing/api_routes, an alias of
`api_routes::MaeApiRoute`), and the `ApiRouter` that holds every route in a field of its own name
and mounts them under "/api/v1". A route is written only once its action exists (the list
actions come with their steps).
"""

import json
import re

import actions
import homes

HEADER = "// Written by tools/kinds/generate.py; edit the script, not this file.\n"

FAMILIES = [("create", "FormJsonView"), ("update", "FormJsonView"), ("list", "ListJsonView")]


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def operations(kinds):
    """(operation type name, kind, view template): "CreateGarden", "ListGardenTasks", ..."""
    ops = []
    for kind in kinds:
        for family, view in FAMILIES:
            noun = kind + "s" if family == "list" else kind
            ops.append((family.capitalize() + noun, kind, view))
    return ops


def header(includes, namespace, body, std=()):
    incs = "".join(f"#include <{i}>\n" for i in std) + ("\n" if std else "")
    incs += "".join(f'#include "{i}"\n' for i in sorted(includes))
    return (f"#pragma once\n\n{HEADER}\n{incs}\nnamespace {namespace} {{\n\n{body}\n}}"
            f"  // namespace {namespace}\n")


def write_view(root, write, op, kind, view):
    name = f"{op}JsonView"
    path = root / "src" / "srv" / "json_views" / f"{snake(name)}.hpp"
    target = f"json_views::{view}<maes::{op}MaeOut, mdl::{kind}>"
    write(path, header({f"src/srv/json_views/{snake(view)}.hpp", f"src/dat/maes/{snake(op)}_mae_out.hpp",
                        f"src/mdl/{snake(kind)}.hpp"}, "json_views", f"using {name} = {target};\n")
          + homes.ACTIVE.extern(path.relative_to(root).as_posix(), target))
    return ("json_views", name, path.relative_to(root).as_posix())


def write_route(root, write, op):
    name = f"{op}ApiRoute"
    path = root / "src" / "app" / "routing" / "api_routes" / f"{snake(name)}.hpp"
    target = f'api_routes::MaeApiRoute<mae::{op}Mae, json_views::{op}JsonView, "{op}">'
    write(path, header({"src/app/routing/api_routes/mae_api_route.hpp", f"src/mae/{snake(op)}_mae.hpp",
                        f"src/srv/json_views/{snake(op)}_json_view.hpp"}, "api_routes",
                       f"using {name} = {target};\n")
          + homes.ACTIVE.extern(path.relative_to(root).as_posix(), target))
    return ("api_routes", name, path.relative_to(root).as_posix())


def write_router(root, write, routes):
    """ApiRouter: the token middleware and one field per route, mounted in the order of the names."""
    names = sorted(routes)
    fields = "".join(f"  std::shared_ptr<api_routes::{n}> {n};\n" for n in names)
    incs = {"src/lib/engine/router_group.hpp", "src/lib/middlewares/jwt_middleware.hpp",
            "src/lib/reflect/fields.hpp", "src/lib/router/root_router.hpp"}
    incs |= {f"src/app/routing/api_routes/{snake(n)}.hpp" for n in names}
    body = ('// The group "/api/v1" behind the token check: the JSON API, one POST route per operation.\n'
            "struct ApiRouter : router::Mountable {\n"
            '  static constexpr const char* kPath = "/api/v1";\n\n'
            "  std::shared_ptr<middlewares::JwtMiddleware> JwtMiddleware;\n" + fields + "\n"
            "  void Act(const ctx::Context& c, engine::Engine& engine) const override;\n"
            "  // The group with the token check in front, before any route is added to it.\n"
            "  engine::RouterGroup group(engine::Engine& engine) const;\n"
            "  void configureRoutes(engine::RouterGroup& group) const;\n\n"
            f"  TAVORO_FIELDS({', '.join(['JwtMiddleware'] + names)})\n}};\n")
    write(root / "src" / "app" / "routers" / "api_router.hpp", header(incs, "routers", body, ["memory"]))
    mounts = "".join(f'  group.POST("{path_of(n)}", RouteHandler({n}));\n' for n in names)
    write(root / "src" / "app" / "routers" / "api_router.cpp",
          HEADER + '#include "src/app/routers/api_router.hpp"\n\n#include "src/app/routers/route_handler.hpp"\n\n'
          "namespace routers {\n\n"
          "void ApiRouter::Act(const ctx::Context&, engine::Engine& engine) const {\n"
          "  engine::RouterGroup protectedGroup = group(engine);\n  configureRoutes(protectedGroup);\n}\n\n"
          "engine::RouterGroup ApiRouter::group(engine::Engine& engine) const {\n"
          "  return ProtectedGroup(engine, kPath, *JwtMiddleware);\n}\n\n"
          f"void ApiRouter::configureRoutes(engine::RouterGroup& group) const {{\n{mounts}}}\n\n"
          "}  // namespace routers\n")


def path_of(route):
    """"CreateGardenTaskApiRoute" -> "create-garden-task"."""
    return snake(route.removesuffix("ApiRoute")).replace("_", "-")


def generate(root, write, kinds):
    """Writes every declaration; answers the container services (namespace, name, header)."""
    write_formatted = actions.formatted(write)
    services, routes = [], []
    for op, kind, view in operations(kinds):
        services.append(write_view(root, write_formatted, op, kind, view))
        if (root / "src" / "mae" / f"{snake(op)}_mae.hpp").exists():
            services.append(write_route(root, write_formatted, op))
            routes.append(f"{op}ApiRoute")
    write_router(root, write_formatted, routes)
    write_openapi(root, write, routes)
    return services


# The interface description (docs/openapi.json): the body keys of every form, in order, with
# their JSON types, and the keys of every entity as its serializer writes them.
TEXT, TIME, ANY = {"type": "string"}, {"type": "string", "format": "date-time"}, {}
NUMBER, INTEGER, BOOLEAN = {"type": "number"}, {"type": "integer"}, {"type": "boolean"}
FORM_KEYS = {
    "Garden": [("name", TEXT), ("picture", TEXT)],
    "GardenTask": [("description", TEXT), ("name", TEXT), ("start_date", TIME), ("garden_id", TEXT),
                   ("plantation_id", TEXT)],
    "Plant": [("data", ANY), ("description", TEXT), ("exposition", TEXT), ("harvested", NUMBER),
              ("name", TEXT), ("perennial", BOOLEAN), ("reference", TEXT), ("size", INTEGER)],
    "PlantTask": [("description", TEXT), ("name", TEXT), ("start_date", TIME), ("plant_id", TEXT),
                  ("send_email", BOOLEAN)],
    "Plantation": [("name", TEXT), ("planted_at", TIME), ("plant_id", TEXT), ("garden_id", TEXT)],
    "SeedProgram": [("contact", TEXT), ("description", TEXT), ("name", TEXT), ("plant_id", TEXT)],
    "User": [("name", TEXT)],
}
STAMPS = [("id", TEXT), ("created_at", TIME), ("updated_at", TIME)]
STORED_JSON = {"type": "string", "description": "the stored JSON bytes, as a text"}
ENTITY_KEYS = {
    "Garden": FORM_KEYS["Garden"],
    "GardenTask": FORM_KEYS["GardenTask"],
    "Plant": [("data", STORED_JSON)] + FORM_KEYS["Plant"][1:5] + [
        ("planting_schema", {"type": "string", "description": "base64 of the stored schema, always \"e30=\""})]
    + FORM_KEYS["Plant"][5:],
    "PlantTask": FORM_KEYS["PlantTask"][:4],
    "Plantation": FORM_KEYS["Plantation"],
    "SeedProgram": FORM_KEYS["SeedProgram"],
    "User": FORM_KEYS["User"],
}


def ref(name):
    return {"$ref": f"#/components/schemas/{name}"}


def nullable(schema):
    return {"oneOf": [schema, {"type": "null"}]}


def obj(props, required=None, description=None):
    out = {"type": "object", "properties": dict(props)}
    if required:
        out["required"] = required
    if description:
        out["description"] = description
    return out


def list_of(schema):
    return nullable({"type": "array", "items": schema})


def record_schemas():
    s = {
        "Message": obj([("Title", TEXT), ("Body", TEXT), ("Kind", {"type": "string", "enum": ["success", "failure"]})]),
        "Invalidation": obj([("Field", TEXT), ("Message", TEXT)]),
        "FormBag": nullable(obj([("Invalidations", list_of(ref("Invalidation")))])),
        "FormField": obj([("Key", TEXT), ("Label", TEXT), ("Hidden", BOOLEAN), ("Value", ANY), ("Data", ANY),
                          ("Indexes", list_of(INTEGER)), ("Children", list_of(ref("FormField"))),
                          ("Template", BOOLEAN)]),
        "Column": obj([("Key", TEXT), ("Label", TEXT), ("Kind", TEXT), ("Hidden", BOOLEAN), ("Main", BOOLEAN),
                       ("Sub", BOOLEAN)]),
        "RawFilter": obj([("Type", {"type": "string", "description": "only \"fields\" filters are applied"}),
                          ("Key", TEXT), ("Operation", {"type": "string", "enum": ["eq", "neq", "contains"]}),
                          ("Value", TEXT)]),
        "ListRequest": obj([("page", {"type": "integer", "description": "the page to read; below 1 reads page 1"}),
                            ("Filters", list_of(ref("RawFilter"))), ("Columns", list_of(ref("Column")))],
                           description="Keys match exactly or without regard to case; other keys are ignored."),
        "OrderBy": obj([("Order", TEXT), ("Column", TEXT)]),
        "ValueFilter": {"type": "object", "description": "one condition of the read, in its field-name form "
                        "(\"Column\" and \"Value\" or \"Values\")"},
        "FetcherMod": obj([("Paginated", BOOLEAN), ("One", BOOLEAN), ("Count", BOOLEAN), ("Page", INTEGER),
                           ("PerPage", INTEGER), ("DefaultOrder", nullable(ref("OrderBy"))),
                           ("Relations", list_of(obj([("Relation", TEXT), ("Columns", list_of(TEXT)),
                                                      ("AllColumn", BOOLEAN)]))),
                           ("Filters", list_of(ref("ValueFilter"))),
                           ("AllowedFilters", list_of(obj([("Key", TEXT)]))),
                           ("OrderBys", list_of(ref("OrderBy")))]),
        "FetcherPagination": nullable(obj([("Total", INTEGER), ("Page", INTEGER), ("PerPage", INTEGER),
                                           ("LastPage", INTEGER), ("Modulation", ref("FetcherMod"))])),
        "FailureAnswer": obj([("form_bag", ref("FormBag")), ("messages", list_of(ref("Message")))]),
        "ListFailureAnswer": obj([("messages", list_of(ref("Message")))]),
        "TokenFailure": obj([("code", INTEGER), ("message", TEXT)], ["code", "message"]),
        "AutocompleteRequest": obj([("key", {"type": "string", "enum": ["gardens", "garden_tasks", "plants",
                                                                         "plant_tasks", "plantations",
                                                                         "seed_programs", "users"]}),
                                    ("search", TEXT),
                                    ("filters", list_of(obj([("key", TEXT), ("value", TEXT)])))]),
        "AutocompleteAnswer": obj([("items", list_of(obj([("id", TEXT), ("text", TEXT)])))], ["items"]),
        "SearchRequest": obj([("Search", TEXT), ("Kind", {"type": "string", "description": "\"scoped\" keeps "
                                                          "to the scope"}),
                              ("Scope", list_of(obj([("Name", TEXT), ("Value", TEXT), ("Text", TEXT)])))]),
        "SearchAnswer": obj([("items", {"oneOf": [{"type": "array", "items": obj([("Html", TEXT), ("Url", TEXT)]),
                                                   "maxItems": 10}, {"type": "null"}]}),
                             ("msg", {"type": "string", "enum": ["indexing"],
                                      "description": "only while another request builds the index; items is "
                                                     "then empty"})], ["items"]),
    }
    for kind, keys in FORM_KEYS.items():
        update = [("id", TEXT)] + [k for k in keys if k[0] != "send_email"]
        for verb, fields in (("Create", keys), ("Update", update)):
            s[f"{verb}{kind}Form"] = obj(fields, description="Keys match exactly or without regard to case; "
                                                             "other keys are ignored; absent keys are empty.")
        s[kind] = obj(STAMPS + ENTITY_KEYS[kind])
        s[f"{kind}FormAnswer"] = obj([("form_bag", ref("FormBag")), ("form_fields", list_of(ref("FormField"))),
                                      ("item", ref(kind))], ["form_bag", "form_fields", "item"])
        s[f"{kind}ListAnswer"] = obj([("items", {"type": "array", "items": ref(kind)}),
                                      ("list", obj([("Docs", list_of(ref(kind))), ("Columns", list_of(ref("Column")))])),
                                      ("page", ref("FetcherPagination"))], ["items", "list", "page"])
    return s


def responses(answer, failure, text_plain):
    content_type = "text/plain; charset=utf-8" if text_plain else "application/json; charset=utf-8"
    return {
        "200": {"description": "the answer", "content": {content_type: {"schema": {"oneOf": [ref(answer), ref(failure)]}
                                                                          if failure else ref(answer)}}},
        "302": {"description": "no valid token and no Content-Type header: to \"/auth/app-login?message=unauthorized\""},
        "400": {"description": "the body cannot be read: empty answer, nothing is run"},
        "401": {"description": "no valid token (with a Content-Type header)",
                "content": {"application/json; charset=utf-8": {"schema": ref("TokenFailure")}}},
        "403": {"description": "a token of another identity",
                "content": {"application/json; charset=utf-8": {"schema": ref("TokenFailure")}}},
        "500": {"description": "the operation failed (an unknown id, a filter the list does not allow)"},
    }


def operation(op_id, summary, body, answer, failure, text_plain=True):
    return {"post": {"operationId": op_id, "summary": summary,
                     "requestBody": {"required": True, "content": {"application/json": {"schema": ref(body)}},
                                     "description": "read as JSON whatever its declared content type"},
                     "responses": responses(answer, failure, text_plain)}}


def write_openapi(root, write, routes):
    paths = {}
    for route in sorted(routes):
        op = route.removesuffix("ApiRoute")
        family = "list" if op.startswith("List") else op[:6].lower()
        kind = next(k for k in FORM_KEYS if op in (f"Create{k}", f"Update{k}", f"List{k}s"))
        words = snake(kind).replace("_", " ")
        if family == "list":
            paths[f"/api/v1/{path_of(route)}"] = operation(
                op, f"One page of {words}s (15 a page) with the list's columns", "ListRequest",
                f"{kind}ListAnswer", "ListFailureAnswer")
        else:
            paths[f"/api/v1/{path_of(route)}"] = operation(
                op, f"{family.capitalize()} a {words}: the entity and its event are written", f"{op}Form",
                f"{kind}FormAnswer", "FailureAnswer")
    paths["/ajx/autocomplete"] = operation("Autocomplete", "The options of a remote select input, by name",
                                           "AutocompleteRequest", "AutocompleteAnswer", None, False)
    paths["/ajx/search"] = operation("Search", "At most ten hits of the search palette, after a fresh index",
                                     "SearchRequest", "SearchAnswer", None, False)
    doc = {
        "openapi": "3.1.0",
        "info": {"title": "Tavoro", "version": "1",
                 "description": "The JSON interface of Tavoro. Every route is a POST behind the token login. "
                                "Strings in answers write <, > and & as \\u003c, \\u003e and \\u0026."},
        "security": [{"bearer": []}, {"cookie": []}, {"query": []}],
        "paths": paths,
        "components": {
            "securitySchemes": {
                "bearer": {"type": "http", "scheme": "bearer", "bearerFormat": "JWT"},
                "cookie": {"type": "apiKey", "in": "cookie", "name": "jwt"},
                "query": {"type": "apiKey", "in": "query", "name": "token"},
            },
            "schemas": record_schemas(),
        },
    }
    write(root / "docs" / "openapi.json", json.dumps(doc, indent=2) + "\n")
