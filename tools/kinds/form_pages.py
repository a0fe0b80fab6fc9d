"""The per-page declarations of the form and tool pages, written by tools/kinds/generate.py.

Each page has a package of sections (src/srv/sections/<page>/, namespace sections::<page>):
the sections of the fourteen creation and edit pages are the templates of src/srv/sections
(HeadingSection, EntityFormSection) named once per page here; the tool pages name the same
templates, ToolFormSection and EmptySection, except the events list, which is written by hand.
"""

import homes
from actions import camel, formatted, header_file, snake
from entity_pages import view as page_view
from tool_list import BY_HAND, EMPTY, TOOLS, target_of

def section_alias(root, write, page, name, target, includes):
    ns = f"sections::{page}"
    path = root / "src" / "srv" / "sections" / page / f"{snake(name)}.hpp"
    write(path, header_file(set(includes), ns, f"using {name} = {target};\n")
          + homes.ACTIVE.extern(path.relative_to(root).as_posix(), target))


def title_alias(root, write, page, title):
    section_alias(root, write, page, "TitleSection", f'sections::HeadingSection<"{title}">',
                  {"src/srv/sections/heading_section.hpp"})


def form_pages(root, write, kind, kind_file):
    words = kind_file.replace("_", " ")
    views = []
    for page_verb, form_verb, title in [("new", "Create", "New"), ("edit", "Update", "Edit")]:
        page = f"{page_verb}_{kind_file}"
        out = f"maes::{camel(page)}MaeOut"
        presenter = f"{form_verb}{kind}FormPresenter"
        title_alias(root, write, page, f"{title} {words}")
        section_alias(root, write, page, "FormSection",
                      f"sections::EntityFormSection<{out}, form_presenters::{presenter}, "
                      f"&urlers::AppUrler::{form_verb}{kind}>",
                      {"src/srv/sections/entity_form_section.hpp", f"src/dat/maes/{page}_mae_out.hpp",
                       f"src/srv/form_presenters/{snake(presenter)}.hpp", "src/srv/urlers/app_urler.hpp"})
        views.append(page_view(root, write, kind, page, [("TitleSection", None, None), ("FormSection", None, None)],
                               title))
    return views


def tool_pages(root, write):
    for t in TOOLS:
        if not t.title:
            continue
        page = t.name
        title_alias(root, write, page, t.title)
        for name, section in t.sections:
            if section == BY_HAND:
                continue
            if section == EMPTY:
                section_alias(root, write, page, name, "sections::EmptySection",
                              {"src/srv/sections/empty_section.hpp"})
                continue
            presenter = t.form + "Presenter"
            out = f"maes::{camel(page)}MaeOut"
            target = target_of(page)
            url = f", &urlers::AppUrler::{target.camel}" if target else ""
            section_alias(root, write, page, name,
                          f"sections::ToolFormSection<{out}, form_presenters::{presenter}{url}>",
                          {"src/srv/sections/tool_form_section.hpp", f"src/dat/maes/{page}_mae_out.hpp",
                           f"src/srv/form_presenters/{snake(presenter)}.hpp", "src/srv/urlers/app_urler.hpp"})


def generate(root, write, kinds):
    """Writes every page declaration; answers the container services (namespace, name, header)."""
    write = formatted(write)
    services = []
    for kind, kind_file in kinds:
        services += form_pages(root, write, kind, kind_file)
    tool_pages(root, write)
    # The tool views are written by hand.
    services += [("html_views", f"{camel(page)}View", f"src/srv/html_views/{page}_view.hpp")
                 for page in (t.name for t in TOOLS if t.title)]
    return services


def routes(kinds):
    """The routes of the creation, edit and write pages and of the tools (collected by routes.py)."""
    from routes import flash, form, page, redirect, to_page, to_saved
    found = []
    for k in kinds:
        found += [
            page(f"New{k}", reads="binder"),
            page(f"Edit{k}", reads="binder"),
            form(f"Create{k}", f"New{k}View", f"New{k}MaeOut", to_saved(f"Show{k}", f"Create{k}MaeOutRes", k)),
            form(f"Update{k}", f"Edit{k}View", f"Edit{k}MaeOut", to_saved(f"Show{k}", f"Update{k}MaeOutRes", k)),
            redirect(f"Delete{k}", to_page(f"List{k}s"), reads="id"),
        ]
    for t in TOOLS:
        if t.route == "page":
            found.append(page(t.camel, reads="binder" if t.wizard else None))
        elif t.route == "form":
            shown = camel(t.form_page)
            found.append(form(t.camel, f"{shown}View", f"{shown}MaeOut", to_page("Home")))
        elif t.route == "redirect":
            found.append(redirect(t.camel, to_page("Home")))
        else:
            found.append(flash(t.camel))
    return found
