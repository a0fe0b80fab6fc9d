"""The compiled homes of the kinds, written by tools/kinds/generate.py.

A per-kind name that is a template instance (`using GardenTable = table::Table<mdl::Garden>;`)
is declared `extern template` in its generated header, so a unit that includes it parses the
class and never instantiates its members. Each such instance is compiled once, in its kind's
home: src/srv/kinds/<kind>.cpp for the domain's names, src/app/kinds/<kind>.cpp for the routes
(`tools` for the pages and operations of no kind). The bodies of generated records that would
instantiate templates (a view's H) are defined in the home as well, and a shared template whose
bodies live in a <name>_impl.hpp reaches the homes through the layer's list of those headers
(BODIES), so that only the homes parse them.
"""

import pathlib

HEADER = "// Written by tools/kinds/generate.py; edit the script, not this file.\n"


class Homes:
    """What every home holds, collected while the headers are written."""

    def __init__(self, kind_files):
        # Longest first, so that "plant_task" wins over "plant".
        self.kind_files = sorted(kind_files, key=len, reverse=True)
        self.homes = {}
        self.seen = set()

    def home_of(self, path):
        path = pathlib.PurePosixPath(path)
        layer = "src/app" if path.as_posix().startswith("src/app/") else "src/srv"
        where = f"{path.parent.name}/{path.name}"
        kind = next((k for k in self.kind_files if k in where), "tools")
        return f"{layer}/kinds/{kind}.cpp"

    def _home(self, path):
        return self.homes.setdefault(self.home_of(path), {"includes": set(), "lines": []})

    def extern(self, path, target):
        """The extern declaration (at file scope) of an alias's target; none for a plain type."""
        return "\n" + self.instance(path, target) if "<" in target else ""

    def instance(self, path, target, namespace=None):
        """The extern declaration of `target` for the header at `path` (relative to the root);
        its explicit instantiation goes to the header's home. With a namespace, `target` is
        spelled as seen from inside it."""
        home = self._home(path)
        home["includes"].add(path)
        key = (namespace, target)
        if key not in self.seen:
            self.seen.add(key)
            home["lines"].append((namespace or "", f"template class {target};"))
        return f"extern template class {target};\n"

    def definition(self, path, includes, namespace, text):
        """A definition of a member declared in the header at `path`, compiled in its home."""
        home = self._home(path)
        home["includes"] |= {path, *includes}
        home["lines"].append((namespace, text.rstrip("\n")))

    def write(self, root, write):
        for rel, home in sorted(self.homes.items()):
            incs = "".join(f'#include "{i}"\n' for i in sorted(home["includes"] | _bodies(rel)))
            blocks = []
            for ns in sorted({ns for ns, _ in home["lines"]}):
                blocks.append(_in_namespace(ns, "\n\n".join(t for n, t in home["lines"] if n == ns)))
            text = (HEADER + "// The compiled home of these names: every other unit sees them declared only.\n"
                    + incs + "\n" + "\n\n".join(blocks) + "\n")
            write(root / rel, text)
        return sorted(self.homes)


# The headers with the bodies of the templates a home compiles, by the home's layer: the
# templates' own headers declare them only.
BODIES = {"src/srv": {"src/srv/role_impls.hpp"}, "src/app": set()}


def _bodies(home):
    return BODIES[home.split("/kinds/")[0]]


def _in_namespace(namespace, text):
    if not namespace:
        return text
    return f"namespace {namespace} {{\n\n{text}\n\n}}  // namespace {namespace}"


# The homes of the current run (tools/kinds/generate.py sets them up with the kinds).
ACTIVE = Homes([])
