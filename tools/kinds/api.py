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
import kinds as described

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
                        f"src/mdl/{snake(kind)}.hpp", actions.SERVICE_NAME}, "json_views", f"using {name} = {target};\n")
          + homes.ACTIVE.extern(path.relative_to(root).as_posix(), target)
          + actions.service_name("json_views", name))
    return ("json_views", name, path.relative_to(root).as_posix())


def write_route(root, write, op):
    name = f"{op}ApiRoute"
    path = root / "src" / "app" / "routing" / "api_routes" / f"{snake(name)}.hpp"
    target = f"api_routes::MaeApiRoute<mae::{op}Mae, json_views::{op}JsonView>"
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
            "  // The list operations: asked for with a POST, they only read.\n"
            "  std::vector<std::string> ReadOnlyPaths() const override;\n"
            "  // The group with the token check in front, before any route is added to it.\n"
            "  engine::RouterGroup group(engine::Engine& engine) const;\n"
            "  void configureRoutes(engine::RouterGroup& group) const;\n\n"
            f"  TAVORO_FIELDS({', '.join(['JwtMiddleware'] + names)})\n}};\n")
    write(root / "src" / "app" / "routers" / "api_router.hpp",
          header(incs, "routers", body, ["memory", "string", "vector"]))
    mounts = "".join(f'  group.POST("{path_of(n)}", RouteHandler({n}));\n' for n in names)
    reads = ", ".join(f'"{path_of(n)}"' for n in names if n.startswith("List"))
    write(root / "src" / "app" / "routers" / "api_router.cpp",
          HEADER + '#include "src/app/routers/api_router.hpp"\n\n#include "src/app/routers/route_handler.hpp"\n\n'
          "namespace routers {\n\n"
          "void ApiRouter::Act(const ctx::Context&, engine::Engine& engine) const {\n"
          "  engine::RouterGroup protectedGroup = group(engine);\n  configureRoutes(protectedGroup);\n}\n\n"
          "std::vector<std::string> ApiRouter::ReadOnlyPaths() const {\n"
          "  std::vector<std::string> paths;\n"
          f"  for (const char* name : {{{reads}}}) paths.push_back(std::string(kPath) + \"/\" + name);\n"
          "  return paths;\n}\n\n"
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
# their JSON types, and the keys of every entity as its serializer writes them. What each list's
# filters accept is read from the code that decides it (`list_filters`), not restated here.
TEXT, TIME, ANY = {"type": "string"}, {"type": "string", "format": "date-time"}, {}
NUMBER, BOOLEAN = {"type": "number"}, {"type": "boolean"}
INT64 = {"type": "integer", "format": "int64"}
# The JSON type of each column maker in a form body.
FORM_TYPES = {"Text": TEXT, "Time": TIME, "ForeignKey": TEXT, "Bytes": ANY, "Decimal": NUMBER, "Flag": BOOLEAN,
              "Integer": INT64}
# The fields a create form carries beyond its kind's columns (written in its record, src/dat/forms).
FORM_EXTRAS = {"PlantTask": [("send_email", BOOLEAN)]}
# The largest id a relation may name: the id columns hold SQLite's signed 64-bit integers.
MAX_ID = 2 ** 63 - 1


def relation_id(target):
    """A form key that names a record of target: what the API route reads from it."""
    words = snake(target).replace("_", " ")
    return {"type": "string", "pattern": "^[0-9]*$",
            "description": f"the id of a {words}: empty for none, else digits only, at most {MAX_ID}; stored "
                           "and answered without leading zeros (\"01\" is \"1\"); any other text, a sign or a "
                           "blank included, answers 400 and nothing is written"}


def relation_keys(kind):
    """Form key -> the kind it names: the foreign keys of the kind's belongs_to relations."""
    return {f"{snake(r.target)}_id": r.target for r in kind.relations if r.maker == "BelongsTo"}


def form_keys(kind):
    relations = relation_keys(kind)
    return [(c.key, relation_id(relations[c.key]) if c.key in relations else FORM_TYPES[c.maker])
            for c in kind.form_columns] + FORM_EXTRAS.get(kind.name, [])


FORM_KEYS = {k.name: form_keys(k) for k in described.ENTITIES}
STAMPS = [("id", TEXT), ("created_at", TIME), ("updated_at", TIME)]
STORED_JSON = {"type": "string", "description": "the text of the posted JSON value, byte for byte; empty when "
                                                "none was posted"}
PLANTING_SCHEMA = {"type": "string", "description": "the planting schema as JSON text, always \"{}\"",
                   "examples": ["{}"]}
# The JSON type of each column maker, as the serializer writes it.
COLUMN_TYPES = {"Text": TEXT, "Time": TIME, "ForeignKey": TEXT, "Bytes": STORED_JSON, "Decimal": NUMBER,
                "Flag": BOOLEAN, "Integer": INT64, "Schema": PLANTING_SCHEMA}
# The keys of every entity, after the stamps, from its description.
ENTITY_KEYS = {k.name: [(c.key, COLUMN_TYPES[c.maker]) for c in k.columns[3:]] for k in described.ENTITIES}

# What a filter operation does to the rows; every operation the fetcher accepts needs its words.
OPERATION_WORDS = {
    "eq": "equals the value",
    "neq": "differs from the value",
    "contains": "holds the value (SQL LIKE: \"%\" and \"_\" keep their pattern meaning, ASCII letters match "
                "without regard to case)",
}
# The value a filter kind reads; texts when not named here.
FILTER_VALUES = {
    "IntegerFilter": {"type": "string", "pattern": "^[+-]?[0-9]+$",
                      "description": "a decimal integer within 64 bits; any other text fails the request (500)"},
    "BooleanFilter": {"type": "string", "description": "\"1\" and \"true\" stand for true, any other text for false"},
}


def filter_operations(root):
    """Filter type name ("StringFilter") -> the operations a list URL or body may use with it, in the order the
    fetcher tests them: the comparisons in its conversion of raw filters."""
    text = (root / "src" / "lib" / "fetcher" / "fetcher_mod.cpp").read_text()
    start = text.find("void FetcherMod::ConvertRawFilters")
    end = text.find('"Unexpected filter"', start)
    if start < 0 or end < 0:
        raise SystemExit("api.py: cannot find the conversion of raw filters in fetcher_mod.cpp")
    parts = re.split(r'type == "(\w+)"', text[start:end])
    return {name: list(dict.fromkeys(re.findall(r'op == "(\w+)"', branch)))
            for name, branch in zip(parts[1::2], parts[2::2])}


def list_filters(root):
    """Kind -> [(key, filter type name, operations)]: the filters its lists allow, in order."""
    ops = filter_operations(root)
    found = {k.name: [(key, f"{kind}Filter", ops.get(f"{kind}Filter")) for key, kind in k.filters]
             for k in described.ENTITIES}
    for kind, filters in found.items():
        if any(not accepted for _, _, accepted in filters):
            raise SystemExit(f"api.py: the fetcher accepts no operation of a filter of {kind}")
    return found


def completer_keys():
    """Kind -> (the list name an autocompletion asks for, the filter keys it reads)."""
    return {k.name: (k.table, k.completer_keys) for k in described.ENTITIES}


def autocomplete_schema(completers):
    choices = [obj([("key", {"const": name}), ("search", TEXT),
                    ("filters", list_of(obj([("key", {"enum": keys}), ("value", TEXT)], ["key", "value"])))],
                   ["key"]) for name, keys in completers.values()]
    return {"anyOf": choices,
            "description": "Which list to complete and exact filters on the keys it reads; a filter on another key "
                           "is skipped, and a list that is not named here answers no items. \"search\" is carried "
                           "but not read."}


def ref(name):
    return {"$ref": f"#/components/schemas/{name}"}


def nullable(schema):
    return {"oneOf": [schema, {"type": "null"}]}


def obj(props, required=None, description=None):
    """A request object: keys not named are ignored, so they are allowed."""
    out = {"type": "object", "properties": dict(props)}
    if required:
        out["required"] = required
    if description:
        out["description"] = description
    return out


def record(props, required=None, description=None):
    """An answer object: every key is written (unless `required` names fewer) and no other."""
    out = obj(props, [k for k, _ in props] if required is None else required, description)
    out["additionalProperties"] = False
    return out


def list_of(schema):
    return nullable({"type": "array", "items": schema})


def filter_schema(filters):
    choices = []
    for key, type_name, accepted in filters:
        words = "; ".join(f"\"{op}\": the rows whose {key} {OPERATION_WORDS[op]}" for op in accepted)
        choices.append(obj([("Type", {"const": "fields"}), ("Key", {"const": key}),
                            ("Operation", {"enum": accepted, "description": words}),
                            ("Value", FILTER_VALUES.get(type_name, TEXT))],
                           ["Type", "Key", "Operation", "Value"]))
    return {"anyOf": choices,
            "description": "One condition of the read, by key: each key accepts the operations listed for it, "
                           "compared exactly (\"EQ\" is not \"eq\"). Another operation on an allowed key is "
                           "ignored, a key the list does not allow fails the request (500), and a filter whose "
                           "Type is not \"fields\" is ignored."}


def record_schemas(filters, completers):
    s = {
        "Message": record([("Title", TEXT), ("Body", TEXT),
                           ("Kind", {"type": "string", "enum": ["success", "failure"]})]),
        "Invalidation": record([("Field", TEXT), ("Message", TEXT)]),
        "FormBag": nullable(record([("Invalidations", list_of(ref("Invalidation")))])),
        "FormField": record([("Key", TEXT), ("Label", TEXT), ("Hidden", BOOLEAN), ("Value", ANY), ("Data", ANY),
                             ("Indexes", list_of(INT64)), ("Children", list_of(ref("FormField"))),
                             ("Template", BOOLEAN)]),
        "Column": record([("Key", TEXT), ("Label", TEXT), ("Kind", TEXT), ("Hidden", BOOLEAN), ("Main", BOOLEAN),
                          ("Sub", BOOLEAN)]),
        "ColumnChoice": obj([("Key", TEXT), ("Hidden", BOOLEAN)],
                            description="Sets the hidden flag of the list's main column of that key; the other "
                                        "keys of a column (Label, Kind, Main, Sub) are ignored."),
        "OrderBy": record([("Order", {"type": "string", "enum": ["ASC", "DESC"]}), ("Column", TEXT)]),
        "ValueFilter": {"anyOf": [record([("Column", TEXT), ("Value", {"anyOf": [TEXT, INT64, BOOLEAN]})]),
                                  record([("Column", TEXT), ("Values", {"type": "array", "items": TEXT})])],
                        "description": "one condition of the read, in its field-name form"},
        "FetcherMod": record([("Paginated", BOOLEAN), ("One", BOOLEAN), ("Count", BOOLEAN), ("Page", INT64),
                              ("PerPage", INT64), ("DefaultOrder", nullable(ref("OrderBy"))),
                              ("Relations", list_of(record([("Relation", TEXT), ("Columns", list_of(TEXT)),
                                                            ("AllColumn", BOOLEAN)]))),
                              ("Filters", list_of(ref("ValueFilter"))),
                              ("AllowedFilters", list_of(record([("Key", TEXT)]))),
                              ("OrderBys", list_of(ref("OrderBy")))]),
        "FetcherPagination": nullable(record([("Total", INT64), ("Page", INT64), ("PerPage", INT64),
                                              ("LastPage", INT64), ("Modulation", ref("FetcherMod"))])),
        "FailureAnswer": record([("form_bag", ref("FormBag")), ("messages", list_of(ref("Message")))]),
        "ListFailureAnswer": record([("messages", list_of(ref("Message")))]),
        "TokenFailure": record([("code", {"type": "integer"}), ("message", TEXT)]),
        "LoginRequest": obj([("username", {"type": "string", "minLength": 1}),
                             ("password", {"type": "string", "minLength": 1})], ["username", "password"],
                            description="The administrator's login name and the server's ADMIN_PASSWORD."),
        "LoginAnswer": record([("code", {"const": 200}), ("message", {"type": "string", "description": "the token"})]),
        "RefreshAnswer": record([("code", {"const": 200}),
                                 ("expire", {"type": "string", "format": "date-time",
                                             "description": "when the new token expires"}),
                                 ("token", {"type": "string", "description": "the new token"})]),
        "AutocompleteRequest": autocomplete_schema(completers),
        "AutocompleteAnswer": record([("items", list_of(record([("id", TEXT), ("text", TEXT)])))]),
        "SearchRequest": obj([("Search", TEXT), ("Kind", {"type": "string", "description": "\"scoped\" keeps "
                                                          "to the scope"}),
                              ("Scope", list_of(obj([("Name", TEXT), ("Value", TEXT), ("Text", TEXT)])))]),
        "SearchAnswer": record([("items", {"oneOf": [{"type": "array", "maxItems": 10,
                                                      "items": record([("Html", TEXT), ("Url", TEXT)])},
                                                     {"type": "null"}]}),
                                ("msg", {"type": "string", "enum": ["indexing"],
                                         "description": "only while another request builds the index; items is "
                                                        "then empty"})], ["items"]),
    }
    for kind, keys in FORM_KEYS.items():
        update = [("id", TEXT)] + [k for k in keys if k[0] != "send_email"]
        for verb, fields in (("Create", keys), ("Update", update)):
            s[f"{verb}{kind}Form"] = obj(fields, description="Keys match exactly or without regard to case; "
                                                             "other keys are ignored; absent keys are empty.")
        plural = f"{kind}s"
        s[f"List{plural}Filter"] = filter_schema(filters[kind])
        s[f"List{plural}Request"] = obj(
            [("page", {**INT64, "description": "the page to read; below 1 reads page 1"}),
             ("Filters", list_of(ref(f"List{plural}Filter"))), ("Columns", list_of(ref("ColumnChoice")))],
            description="Keys match exactly or without regard to case; other keys are ignored.")
        s[kind] = record(STAMPS + ENTITY_KEYS[kind])
        s[f"{kind}FormAnswer"] = record([("form_bag", ref("FormBag")), ("form_fields", list_of(ref("FormField"))),
                                         ("item", ref(kind))])
        s[f"{kind}ListAnswer"] = record([("items", {"type": "array", "items": ref(kind)}),
                                         ("list", record([("Docs", list_of(ref(kind))),
                                                          ("Columns", list_of(ref("Column")))])),
                                         ("page", ref("FetcherPagination"))])
    return s


JSON_TYPE = "application/json; charset=utf-8"


def answer(description, schema=None, content_type=JSON_TYPE, headers=None, may_be_empty=False):
    """One answer; `may_be_empty`: it may also come with no body and no Content-Type, which OpenAPI has no
    word for, so the extension "x-empty-body" says it (an answer without content never has a body)."""
    out = {"description": description}
    if headers:
        out["headers"] = {name: {"description": text, "schema": TEXT} for name, text in headers.items()}
    if schema is not None:
        out["content"] = {content_type: {"schema": schema}}
    if may_be_empty:
        out["x-empty-body"] = True
    return out


def failed(cause):
    """The 500 of a request that failed: no body, or in the development environment the error page of an
    error the route raised."""
    return answer(f"{cause}: no body and no Content-Type (in the development environment the error page of an "
                  "error value)", TEXT, "text/html; charset=utf-8", may_be_empty=True)


# The answers many routes share, kept once under components/responses.
SHARED_ANSWERS = {
    "TrailingSlashGet": answer("the path with a trailing slash: to the path without it (301), the query kept",
                               headers={"Location": "the path without the trailing slash"}),
    "TrailingSlash": answer("the path with a trailing slash: to the path without it (307, so the body is sent "
                            "again), the query kept", headers={"Location": "the path without the trailing slash"}),
    "TooLarge": answer("the body is above the server's limit; the connection is closed", TEXT,
                       "text/plain; charset=utf-8"),
    "NoToken": answer("no valid token and no Content-Type header",
                      headers={"Location": "\"/auth/app-login?message=unauthorized\""}),
    "BadToken": answer("no valid token and a Content-Type header: none, malformed, wrongly signed or expired",
                       ref("TokenFailure"), headers={"WWW-Authenticate": "\"JWT realm=app zone\""}),
    "Forbidden": answer("a valid token of an identity other than the administrator (with WWW-Authenticate); or "
                        "the token of the cookie on a request whose Origin, or else Referer, names another host "
                        "and port than its Host: \"requests from another origin are refused\"",
                        ref("TokenFailure"), headers={"WWW-Authenticate": "\"JWT realm=app zone\" (not for another "
                                                                         "origin)"}),
    "UnreadableBody": answer("the body cannot be read into the request: not one JSON value, nested deeper than "
                             "64, not an object, a value of another JSON type, a time that is not RFC 3339, a "
                             "relation id that is no id (see the request's keys): no body and no Content-Type, "
                             "nothing is run; or a valid token without \"exp\": the object",
                             ref("TokenFailure"), may_be_empty=True),
}


def shared(status, name):
    return {status: {"$ref": f"#/components/responses/{name}"}}


def moved(method):
    """The engine's answer to a path with a trailing slash: 301 for GET, 307 for the other methods."""
    return shared("301", "TrailingSlashGet") if method == "get" else shared("307", "TrailingSlash")


TOO_LARGE = shared("413", "TooLarge")
TOKEN_REFUSED = {**shared("302", "NoToken"), **shared("401", "BadToken")}


def guarded(method, ok, failure):
    """The answers of a route behind the token check: `ok` for 200, `failure` says what answers 500."""
    out = {"200": ok, **moved(method), **TOKEN_REFUSED, **shared("400", "UnreadableBody"),
           **shared("403", "Forbidden"), "500": failed(failure)}
    if method == "post":
        out.update(TOO_LARGE)
    return dict(sorted(out.items()))


def operation(op_id, tag, summary, body, ok, failure, description=None):
    out = {"operationId": op_id, "tags": [tag], "summary": summary}
    if description:
        out["description"] = description
    out["requestBody"] = {"required": True, "content": {"application/json": {"schema": ref(body)}},
                          "description": "read as JSON whatever its declared content type"}
    out["responses"] = guarded("post", ok, failure)
    return {"post": out}


def auth_paths(login_name):
    cookie = {"Set-Cookie": "the token cookie, \"jwt\" unless JWT_COOKIE_NAME names another (HttpOnly, Path "
                            "\"/\", Max-Age 43200)"}
    login_body = {"required": True, "content": {t: {"schema": ref("LoginRequest")} for t in
                                                ("application/json", "application/x-www-form-urlencoded")}}
    login = {"operationId": "Login", "tags": ["auth"], "security": [],
             "summary": "Log in: a token for 12 hours",
             "description": f"The login name is \"{login_name}\", the password the server's ADMIN_PASSWORD.",
             "requestBody": login_body,
             "responses": dict(sorted({
                 "200": answer("logged in, with any Content-Type but a posted form's: the token", ref("LoginAnswer"),
                               headers=cookie),
                 "302": answer("logged in by a posted form (Content-Type exactly "
                               "\"application/x-www-form-urlencoded\"): to \"/app/\" with the cookie; or refused "
                               "without a Content-Type header: to \"/auth/app-login?message=unauthorized\"",
                               headers={"Location": "\"/app/\" or \"/auth/app-login?message=unauthorized\"",
                                        **cookie}),
                 **moved("post"), **TOO_LARGE,
                 "400": answer("a body of Content-Type \"application/json\" nested deeper than 64: "
                               "\"json: exceeded max depth\"", ref("TokenFailure")),
                 "401": answer("refused: \"missing Username or Password\" (also for a body that is not a JSON "
                               "object of texts) or \"incorrect Username or Password\"",
                               ref("TokenFailure"), headers={"WWW-Authenticate": "\"JWT realm=app zone\""}),
                 "429": answer("the tenth failed login from one address within a minute closes the login to it "
                               "until the minute has passed: \"too many failed logins\"", ref("TokenFailure"),
                               headers={"Retry-After": "the seconds until the address may try again"}),
                 "500": failed("the server has no ADMIN_PASSWORD"),
             }.items()))}
    refresh = {"operationId": "RefreshToken", "tags": ["auth"],
               "summary": "A new token for the one given, also when that one has expired, up to 12 hours after "
                          "its login or last refresh",
               "responses": dict(sorted({
                   "200": answer("the new token", ref("RefreshAnswer"), headers=cookie),
                   **moved("get"), **TOKEN_REFUSED,
                   "500": failed("a token without a numeric \"orig_iat\"")}.items()))}
    logout = {"operationId": "Logout", "tags": ["auth"], "security": [],
              "summary": "Clears the token cookie; the token itself stays valid until it expires",
              "responses": dict(sorted({
                  "302": answer("to \"/app\", the cookie emptied", headers={
                      "Location": "\"/app\"", "Set-Cookie": "the token cookie, empty, with Max-Age 0"}),
                  **moved("get")}.items()))}
    return {"/auth/login": {"post": login}, "/auth/refresh_token": {"get": refresh}, "/auth/logout": {"get": logout}}


def admin_login(root):
    text = (root / "src" / "lib" / "middlewares" / "jwt_auth.hpp").read_text()
    found = re.search(r'kAdminLogin = "([^"]+)"', text)
    if not found:
        raise SystemExit("api.py: cannot find the administrator's login name in jwt_auth.hpp")
    return found.group(1)


def write_openapi(root, write, routes):
    filters = list_filters(root)
    login_name = admin_login(root)
    paths = auth_paths(login_name)
    text_plain = "text/plain; charset=utf-8"
    for route in sorted(routes):
        op = route.removesuffix("ApiRoute")
        family = "list" if op.startswith("List") else op[:6].lower()
        kind = next(k for k in FORM_KEYS if op in (f"Create{k}", f"Update{k}", f"List{k}s"))
        words = snake(kind).replace("_", " ")
        if family == "list":
            allowed = "; ".join(f"{key} ({', '.join(accepted)})" for key, _, accepted in filters[kind])
            paths[f"/api/v1/{path_of(route)}"] = operation(
                op, "api", f"One page of {words}s (15 a page) with the list's columns", f"{op}Request",
                answer("the page", {"oneOf": [ref(f"{kind}ListAnswer"), ref("ListFailureAnswer")]}, text_plain),
                "a filter key the list does not allow, an integer filter value that is not a number",
                f"Filters by key, with their operations: {allowed}.")
        else:
            paths[f"/api/v1/{path_of(route)}"] = operation(
                op, "api", f"{family.capitalize()} a {words}: the entity and its event are written", f"{op}Form",
                answer(f"the {family}d {words}", {"oneOf": [ref(f"{kind}FormAnswer"), ref("FailureAnswer")]},
                       text_plain),
                "an id that names no entity" if family == "update" else "the database refuses the write")
    paths["/ajx/autocomplete"] = operation("Autocomplete", "ajax", "The options of a remote select input, by name",
                                           "AutocompleteRequest", answer("the options", ref("AutocompleteAnswer")),
                                           "the options cannot be read")
    paths["/ajx/search"] = operation("Search", "ajax", "At most ten hits of the search palette, after a fresh index",
                                     "SearchRequest", answer("the hits", ref("SearchAnswer")),
                                     "the index cannot be built")
    doc = {
        "openapi": "3.1.0",
        "info": {"title": "Tavoro", "version": "1",
                 "description": "The JSON interface of Tavoro. Every route under /api/v1 and /ajx is a POST behind "
                                f"the token login: POST /auth/login with {{\"username\": \"{login_name}\", "
                                "\"password\": <the server's ADMIN_PASSWORD>} answers {\"code\": 200, \"message\": "
                                "<token>}; send the token as \"Authorization: Bearer <token>\", in the query key "
                                "\"token\" or in the cookie \"jwt\" that the login sets. A token lasts 12 hours; "
                                "GET /auth/refresh_token gives a new one. Strings in answers write <, > and & as "
                                "\\u003c, \\u003e and \\u0026. An answer marked \"x-empty-body\" may also come "
                                "with no body and no Content-Type; an answer without content never has a body."},
        "tags": [{"name": "auth", "description": "Login, token refresh and logout, open without a token"},
                 {"name": "api", "description": "Create, update and list of every entity kind"},
                 {"name": "ajax", "description": "What the pages' scripts call"}],
        "security": [{"bearer": []}, {"cookie": []}, {"query": []}],
        "paths": paths,
        "components": {
            "securitySchemes": {
                "bearer": {"type": "http", "scheme": "bearer", "bearerFormat": "JWT"},
                "cookie": {"type": "apiKey", "in": "cookie", "name": "jwt"},
                "query": {"type": "apiKey", "in": "query", "name": "token"},
            },
            "responses": SHARED_ANSWERS,
            "schemas": record_schemas(filters, completer_keys()),
        },
    }
    write(root / "docs" / "openapi.json", json.dumps(doc, indent=2) + "\n")
