"""The route of the home page (the tools' routes, some of which go back to it, are form_pages.py's)."""

from routes import page


def routes(kinds):
    return [page("Home", path="")]
