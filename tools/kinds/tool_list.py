"""The tools: the actions and pages that belong to no kind, one line each. The generator reads
their operations, forms, validators, binders, pages and routes from this list only.

A tool is its operation ("perform_analyse") and:
- route: how "/app" reaches it: "page" (GET, shows its page), "redirect" (POST, back to the home
  page), "flash" (POST, answers 200 with its messages) or "form" (POST of the form shown on
  form_page; an invalid one shows that page again, a valid one goes back home);
- form: the form record it reads, if any; its presenter is the form's name + "Presenter";
- validated: the form has a generated validator;
- wizard: the renew-orders wizard, whose binder and form validator are written by hand and
  whose page reads its binder;
- title and sections: its page's heading and its sections below it, in page order (EMPTY: the
  empty section, FORM: the tool's form, BY_HAND: a section written by hand).
"""

EMPTY, FORM, BY_HAND = "empty", "form", "by hand"


class Tool:
    def __init__(self, name, route, form=None, validated=False, wizard=False, title=None, sections=(),
                 form_page=None):
        self.name, self.route, self.form, self.validated, self.wizard = name, route, form, validated, wizard
        self.title, self.sections, self.form_page = title, list(sections), form_page
        self.family = name.split("_")[0]
        self.camel = "".join(w.capitalize() for w in name.split("_"))


TOOLS = [
    Tool("perform_analyse", "redirect", form="PerformAnalyseForm", validated=True),
    Tool("perform_images_routine", "redirect", form="PerformImagesRoutineForm", validated=True),
    Tool("perform_renew_orders", "form", form="PerformRenewOrdersForm", wizard=True,
         form_page="see_renew_orders"),
    Tool("see_events", "page", form="PerformEventsForm", validated=True, title="Events",
         sections=[("SeeSection", BY_HAND), ("FormSection", FORM)]),
    Tool("see_planner", "page", form="PerformPlannerForm", validated=True, title="Planner",
         sections=[("SeeSection", EMPTY), ("FormSection", FORM)]),
    Tool("see_renew_orders", "page", form="PerformRenewOrdersForm", wizard=True, title="Renew Orders",
         sections=[("SeeSection", EMPTY), ("FormSection", FORM), ("PreviousOrdersSection", EMPTY)]),
    Tool("display_weather_forecast", "page", title="Weather Forecast", sections=[("DisplaySection", EMPTY)]),
    Tool("instruct_planner", "flash", form="InstructPlannerForm", validated=True),
    Tool("overview_storage", "page", title="Storage", sections=[("OverviewSection", EMPTY)]),
]


def tool(name):
    return next(t for t in TOOLS if t.name == name)


def target_of(page):
    """The tool a page's form posts to, or None: "see_renew_orders" -> the perform tool."""
    return next((t for t in TOOLS if t.form_page == page), None)
