"""The routes of the home page and of the tool actions that go back to it."""

from routes import flash, page, redirect, to_page


def routes(kinds):
    return [
        page("Home", path=""),
        redirect("PerformAnalyse", to_page("Home")),
        redirect("PerformImagesRoutine", to_page("Home")),
        flash("InstructPlanner"),
    ]
