"""The per-kind declarations of the entity list and detail pages, written by tools/kinds/generate.py.

The sections, views and routes of these pages are written once as templates (src/srv/sections,
src/srv/html_views, src/app/routing/app_routes); what differs per kind is the table below. This
module writes the names the rest of the code uses: the page words of each kind
(src/srv/sections/kind_pages.hpp), one alias per section of each page
(src/srv/sections/list_gardens/title_section.hpp, ...), and one view record per page.
"""

import re

import homes
import kinds as described
from actions import SERVICE_NAME, formatted, header_file, service_name, snake

def words(kind):
    """"SeedProgram" -> "Seed Program"."""
    return re.sub(r"(?<!^)(?=[A-Z])", " ", kind)


def kind_pages(kinds):
    body = ("// The pages of each kind: the page addresses its tables and titles link to, its\n"
            "// labels and the fields of its detail card.\n"
            "template <class E>\nstruct KindPages;\n\n")
    for k in kinds:
        card = described.kind(k).card
        fields = ", ".join(f'"{f}"' for f in card)
        body += (f"template <>\nstruct KindPages<mdl::{k}> {{\n"
                 f"  static constexpr auto kList = &urlers::AppUrler::List{k}s;\n"
                 f"  static constexpr auto kNew = &urlers::AppUrler::New{k};\n"
                 f"  static constexpr auto kShow = &urlers::AppUrler::Show{k};\n"
                 f"  static constexpr auto kEdit = &urlers::AppUrler::Edit{k};\n"
                 f"  static constexpr auto kDelete = &urlers::AppUrler::Delete{k};\n"
                 f'  static constexpr std::string_view kTitle = "{words(k)}";\n'
                 f'  static constexpr std::string_view kListLabel = "{words(k)}s";\n'
                 f"  static constexpr std::array<std::string_view, {len(card)}> kCardFields{{{fields}}};\n"
                 "};\n\n")
    includes = {"array", "string_view", "src/srv/urlers/app_urler.hpp"}
    includes |= {f"src/mdl/{snake(k)}.hpp" for k in kinds}
    return header_file(includes, "sections", body)


def alias(root, path, ns, name, target, includes):
    return header_file(includes, ns, f"using {name} = {target};\n") + homes.ACTIVE.extern(
        path.relative_to(root).as_posix(), target)


def list_page(kind):
    """(page, [(section, template, includes)]) of the kind's list page."""
    plural = kind + "s"
    page = f"list_{snake(plural)}"
    res = f"maes::List{plural}MaeOutRes"
    res_h = f"src/dat/maes/list_{snake(plural)}_mae_out_res.hpp"
    mdl_h = f"src/mdl/{snake(kind)}.hpp"
    return page, [
        ("TitleSection", f"sections::ListTitleSection<mdl::{kind}>",
         {"src/srv/sections/list_title_section.hpp", mdl_h}),
        ("ListSection", f"sections::ListSection<&{res}::{plural}, &{res}::{plural}Pagination>",
         {"src/srv/sections/list_section.hpp", res_h}),
    ]


def show_page(kind):
    page = f"show_{snake(kind)}"
    res = f"maes::Show{kind}MaeOutRes"
    res_h = f"src/dat/maes/show_{snake(kind)}_mae_out_res.hpp"
    sections = [
        ("TitleSection", f"sections::ShowTitleSection<mdl::{kind}>",
         {"src/srv/sections/show_title_section.hpp", f"src/mdl/{snake(kind)}.hpp"}),
        ("ShowSection", f"sections::ShowSection<&{res}::{kind}>", {"src/srv/sections/show_section.hpp", res_h}),
    ]
    for rel in described.kind(kind).shown_related:
        plural = rel + "s"
        sections.append((f"{plural}ListSection",
                         f'sections::RelatedListSection<&{res}::{plural}, &{res}::{plural}Pagination, '
                         f'"{snake(kind)}_id">',
                         {"src/srv/sections/related_list_section.hpp", res_h}))
    return page, sections


def write_sections(root, write, page, sections):
    for name, target, includes in sections:
        path = root / "src" / "srv" / "sections" / page / f"{snake(name)}.hpp"
        write(path, alias(root, path, f"sections::{page}", name, target, includes))


def view(root, write, kind, page, sections, family):
    """One view record: its services and sections as fields in name order; the sections stack in
    the page's order."""
    name = "".join(w.capitalize() for w in page.split("_")) + "View"
    out = name[:-len("View")] + "MaeOut"
    fields = [("AppUrler", "urlers::AppUrler"), ("Kit", "kit::Kit"), ("TiledLayout", "layouts::TiledLayout")]
    fields += [(s, f"sections::{page}::{s}") for s, _, _ in sections]
    fields.sort()
    decls = "".join(f"  std::shared_ptr<{t}> {f};\n" for f, t in fields)
    stack = ", ".join(f"*{s}" for s, _, _ in sections)
    body = (f"// The {page.replace('_', ' ')} page.\n"
            f"struct {name} {{\n{decls}\n"
            f"  goc::HTML H(const maes::{out}& out) const;\n\n"
            f"  TAVORO_FIELDS({', '.join(f for f, _ in fields)})\n}};\n")
    includes = {"memory", "ornavo/goc/html.hpp", "src/lib/kit/kit.hpp", "src/lib/reflect/fields.hpp",
                "src/srv/layouts/tiled_layout.hpp", "src/srv/urlers/app_urler.hpp",
                f"src/dat/maes/{page}_mae_out.hpp", "src/mdl/" + snake(kind) + ".hpp", SERVICE_NAME}
    includes |= {f"src/srv/sections/{page}/{snake(s)}.hpp" for s, _, _ in sections}
    path = root / "src" / "srv" / "html_views" / f"{page}_view.hpp"
    write(path, header_file(includes, "html_views", body) + service_name("html_views", name))
    homes.ACTIVE.definition(path.relative_to(root).as_posix(),
                            {f"src/srv/html_views/entity_{family.lower()}_view.hpp"}, "html_views",
                            f"goc::HTML {name}::H(const maes::{out}& out) const {{\n"
                            f"  return Entity{family}View<mdl::{kind}>(*this, out, {stack});\n}}\n")
    return ("html_views", name, path.relative_to(root).as_posix())


def generate(root, write, kinds):
    """Writes every declaration; answers the container services (namespace, name, header)."""
    write = formatted(write)
    write(root / "src" / "srv" / "sections" / "kind_pages.hpp", kind_pages(kinds))
    services = []
    for kind in kinds:
        for page_of, family in [(list_page, "List"), (show_page, "Show")]:
            page, sections = page_of(kind)
            write_sections(root, write, page, sections)
            services.append(view(root, write, kind, page, sections, family))
    return services


def routes(kinds):
    """The list and detail page routes of every kind (collected by tools/kinds/routes.py)."""
    import routes as r  # the route families' own module, which collects this one

    return [route for k in kinds for route in (r.page(f"List{k}s", reads="binder"),
                                                 r.page(f"Show{k}", reads="id"))]
