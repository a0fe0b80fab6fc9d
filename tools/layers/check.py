#!/usr/bin/env python3
"""Refuses includes that point up the layers.

The tree is built in layers, each allowed to include only its own layer and those below it:

    base/  <  ornavo/  <  src/lib/  <  src/mdl/, src/dat/, src/srv/, src/mae/  <  src/app/  <  main.cpp

Tests, benchmarks, fuzz targets and tools sit above everything and are not checked.

Usage: check.py [--root DIR] [--stamp FILE]
Prints every wrong-way include as `file:line: includes "path" (layer a may not include layer b)`
and exits 1 when there is one; writes the stamp file (for the build) when there is none.
"""

import argparse
import pathlib
import re
import sys

# (path prefix, rank); the longest matching prefix names a file's layer.
LAYERS = [
    ("base/", 0),
    ("ornavo/", 1),
    ("src/lib/", 2),
    ("src/mdl/", 3),
    ("src/dat/", 3),
    ("src/srv/", 3),
    ("src/mae/", 3),
    ("src/app/", 4),
    ("main.cpp", 5),
]
LAYER_NAMES = {0: "base", 1: "kit", 2: "framework", 3: "domain", 4: "app", 5: "main"}

# Wrong-way includes the framework still has, each to be removed by giving the framework an
# interface of its own (a page frame the layouts implement, the event value moved below it).
# Every entry is (including file, included path). Nothing may be added here; the list only
# shrinks, and an entry that no longer matches is reported so that it is deleted.
ALLOWED = {
    # The recovery page draws inside the empty layout.
    ("src/lib/middlewares/recovery_middleware.hpp", "src/srv/layouts/empty_layout.hpp"),
    # Page routes wrap their views in the application layout.
    ("src/lib/route/app_route.hpp", "src/srv/layouts/layout.hpp"),
    # The step runner reports its runs as events of the domain.
    ("src/lib/maestro/maestro.hpp", "src/mdl/event.hpp"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = ("*.hpp", "*.cpp", "*.h")


def layer_of(path):
    best = None
    for prefix, rank in LAYERS:
        if path == prefix or path.startswith(prefix):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, rank)
    return None if best is None else best[1]


def checked_files(root):
    for top in ("base", "ornavo", "src"):
        for pattern in SOURCES:
            yield from (root / top).rglob(pattern)
    main = root / "main.cpp"
    if main.exists():
        yield main


def violations(root):
    found, used = [], set()
    for file in sorted(set(checked_files(root))):
        rel = file.relative_to(root).as_posix()
        own = layer_of(rel)
        if own is None:
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            theirs = layer_of(target)
            if theirs is None or theirs <= own:
                continue
            if (rel, target) in ALLOWED:
                used.add((rel, target))
                continue
            found.append(f'{rel}:{number}: includes "{target}" '
                         f"(the {LAYER_NAMES[own]} layer may not include the {LAYER_NAMES[theirs]} layer)")
    return found, ALLOWED - used


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    parser.add_argument("--stamp", type=pathlib.Path)
    args = parser.parse_args()
    found, stale = violations(args.root.resolve())
    for entry in sorted(stale):
        print(f"tools/layers/check.py: allowed include {entry[0]} -> {entry[1]} is gone; "
              "delete it from ALLOWED", file=sys.stderr)
    if found:
        print("\n".join(found), file=sys.stderr)
        print(f"{len(found)} include(s) point up the layers", file=sys.stderr)
        return 1
    if args.stamp:
        args.stamp.parent.mkdir(parents=True, exist_ok=True)
        args.stamp.write_text("layers ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
