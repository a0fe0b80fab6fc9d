#!/usr/bin/env python3
"""The layer checker passes the real tree and refuses a wrong-way include in any form."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[3] / "tools" / "layers" / "check.py"

# One file per layer, lowest first; main.cpp shares the app's rank.
LAYERS = [
    ("base", "base/fault/raised.hpp"),
    ("kit", "ornavo/goc/html.hpp"),
    ("framework", "src/lib/route/page.hpp"),
    ("records", "src/mdl/garden.hpp"),
    ("form and action records", "src/dat/forms/garden_form.hpp"),
    ("services", "src/srv/layouts/layout.hpp"),
    ("actions", "src/mae/show_garden_mae.hpp"),
    ("app", "src/app/app.hpp"),
]
FILES = [path for _, path in LAYERS] + ["main.cpp"]


def run(root):
    return subprocess.run([sys.executable, str(CHECK), "--root", str(root)],
                          capture_output=True, text=True)


def tree(files):
    """A tree holding one empty file per layer, plus the given files."""
    root = pathlib.Path(tempfile.mkdtemp())
    for path, text in {**dict.fromkeys(FILES, "#pragma once\n"), **files}.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text)
    return root


failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


real = run(CHECK.parents[2])
expect(real.returncode == 0, "the tree has a wrong-way include:\n" + real.stderr)

# Every pair of ranks: downward and sideways pass, upward fails and names both layers.
for low, (low_name, low_file) in enumerate(LAYERS):
    for high, (high_name, high_file) in enumerate(LAYERS):
        if low == high:
            continue
        result = run(tree({low_file: f'#pragma once\n#include "{high_file}"\n'}))
        if low > high:
            expect(result.returncode == 0, f"{low_file} including {high_file} refused:\n{result.stderr}")
        else:
            expect(result.returncode == 1, f"{low_file} including {high_file} passed")
            expect(f'{low_file}:2: includes "{high_file}" (the {low_name} layer may not include '
                   f"the {high_name} layer)" in result.stderr, result.stderr)

# Every include form that reaches the app from the framework is refused.
FORMS = [
    '#include "src/app/app.hpp"',
    "#include <src/app/app.hpp>",
    '#  include "../../app/app.hpp"',                # relative to the including file
    '#include "./../../lib/../app/app.hpp"',         # relative, with detours
    '#include "src/lib/route/../../app/app.hpp"',    # from the root, with a detour
    "#include <../../app/app.hpp>",
    '#include "../../app/not_written_yet.hpp"',     # a file that does not exist still ranks
    '#include "src/app/not_written_yet.hpp"',
]
for form in FORMS:
    result = run(tree({"src/lib/route/page.hpp": f"#pragma once\n{form}\n"}))
    expect(result.returncode == 1, f"passed: {form}")
    expect("src/lib/route/page.hpp:2:" in result.stderr, f"{form}: {result.stderr}")

# Forms that stay in the layer or below, or leave the tree, pass.
FINE = [
    "#include <string>",
    "#include <boost/asio/io_context.hpp>",
    '#include "page_part.hpp"',                      # beside the including file
    '#include "../../../base/fault/raised.hpp"',
    "#include <ornavo/goc/html.hpp>",
    '#include "../../../../outside.hpp"',            # leaves the tree: not ours to rank
    '// #include "src/app/app.hpp"',
]
for form in FINE:
    result = run(tree({"src/lib/route/page.hpp": f"#pragma once\n{form}\n",
                       "src/lib/route/page_part.hpp": "#pragma once\n"}))
    expect(result.returncode == 0, f"refused: {form}\n{result.stderr}")

# The file the compiler finds decides: a path that exists beside the including file wins over
# the same path from the root.
sibling = run(tree({"src/lib/route/page.hpp": '#include "src/app/app.hpp"\n',
                    "src/lib/route/src/app/app.hpp": "#pragma once\n"}))
expect(sibling.returncode == 0, "a file beside the includer was ranked from the root:\n" + sibling.stderr)

# Tests sit above every layer.
tests = run(tree({"tests/src/lib/a_test.cpp": '#include "src/app/app.hpp"\n#include <main.cpp>\n'}))
expect(tests.returncode == 0, "a test including the app refused:\n" + tests.stderr)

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

if failures:
    print("FAILED:\n" + "\n".join(failures))
    sys.exit(1)
print("layer checker: ok")
