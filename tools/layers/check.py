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

# Wrong-way includes tolerated for now, each as (including file, included path). It stays
# empty: a lower layer that needs something above it declares an interface instead.
ALLOWED: set[tuple[str, str]] = set()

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
