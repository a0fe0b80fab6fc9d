#!/usr/bin/env python3
"""The layer checker passes the real tree and refuses a wrong-way include."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[3] / "tools" / "layers" / "check.py"


def run(root):
    return subprocess.run([sys.executable, str(CHECK), "--root", str(root)],
                          capture_output=True, text=True)


def tree(files):
    root = pathlib.Path(tempfile.mkdtemp())
    for path, text in files.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text)
    return root


def expect(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)


real = run(CHECK.parents[2])
expect(real.returncode == 0, "the tree has a wrong-way include:\n" + real.stderr)

wrong = run(tree({
    "src/lib/route/page.hpp": '#pragma once\n#include "src/srv/layouts/frame.hpp"\n',
    "src/srv/layouts/frame.hpp": "#pragma once\n",
}))
expect(wrong.returncode == 1, "a framework file including a layout passed")
expect('src/lib/route/page.hpp:2: includes "src/srv/layouts/frame.hpp"' in wrong.stderr, wrong.stderr)

for upward in ({"base/fault/x.hpp": '#include "ornavo/goc/html.hpp"\n'},
               {"ornavo/goc/x.hpp": '#include "src/lib/lib/lib.hpp"\n'},
               {"src/srv/x.hpp": '#include "src/app/app.hpp"\n'},
               {"src/app/x.cpp": '#include "main.cpp"\n'}):
    expect(run(tree(upward)).returncode == 1, f"passed: {upward}")

fine = run(tree({
    "ornavo/goc/x.hpp": '#include "base/fault/raised.hpp"\n#include <string>\n',
    "src/mae/a.hpp": '#include "src/mdl/event.hpp"\n#include "src/lib/lib/lib.hpp"\n',
    "src/app/a.hpp": '#include "src/srv/layouts/layout.hpp"\n',
    "tests/src/lib/a_test.cpp": '#include "src/app/app.hpp"\n',
}))
expect(fine.returncode == 0, "downward includes refused:\n" + fine.stderr)

# The test tree mirrors the sources: tests/<dir>/<name>_test.cpp tests <dir>/<name>.cpp or .hpp.
# The routers test drives every application router together through one engine.
TOGETHER = {"tests/src/app/routers/routers_test.cpp"}
repo = CHECK.parents[2]
for test in sorted((repo / "tests").rglob("*.cpp")):
    rel = test.relative_to(repo).as_posix()
    source = test.relative_to(repo / "tests").parent / test.name.removesuffix("_test.cpp")
    mirrored = any((repo / source).with_suffix(s).exists() for s in (".cpp", ".hpp"))
    expect(rel in TOGETHER or (test.name.endswith("_test.cpp") and mirrored),
           f"{rel} mirrors no source file")
print("layer checker: ok")
