#!/usr/bin/env python3
"""Refuses includes that point up the layers.

The tree is built in layers, each allowed to include only its own layer and those below it:

    base/  <  ornavo/  <  src/lib/  <  src/mdl/  <  src/dat/  <  src/srv/  <  src/mae/
           <  src/app/, main.cpp

Every include form counts: quoted or angle-bracketed, written from the root or relative to the
including file ("../../app/app.hpp"). A path is resolved as the compiler would find it, first
beside the including file, then from the root (the only include directory of the layers); a
path that names no file in the tree is ranked by every place it could mean, so a missing
file cannot hide an upward include.

Tests, benchmarks, fuzz targets and tools sit above everything and are not checked.

Usage: check.py [--root DIR] [--stamp FILE]
Prints every wrong-way include as `file:line: includes "path" (layer a may not include layer b)`
and exits 1 when there is one; writes the stamp file (for the build) when there is none.
"""

import argparse
import pathlib
import posixpath
import re
import sys

# (path prefix, layer); the longest matching prefix names a file's layer.
LAYERS = [
    ("base/", "base"),
    ("ornavo/", "kit"),
    ("src/lib/", "framework"),
    ("src/mdl/", "records"),
    ("src/dat/", "form and action records"),
    ("src/srv/", "services"),
    ("src/mae/", "actions"),
    ("src/app/", "app"),
    ("main.cpp", "app"),
]
RANKS = {name: rank for rank, name in enumerate(dict.fromkeys(name for _, name in LAYERS))}

# Wrong-way includes tolerated for now, each as (including file, included path). It stays
# empty: a lower layer that needs something above it declares an interface instead.
ALLOWED: set[tuple[str, str]] = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCES = ("*.hpp", "*.cpp", "*.h")


def layer_of(path):
    best = None
    for prefix, name in LAYERS:
        if path == prefix or path.startswith(prefix):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, name)
    return None if best is None else best[1]


def inside(path):
    """The normalised path relative to the root, or None when it leaves the root."""
    normal = posixpath.normpath(path)
    return None if normal == ".." or normal.startswith("../") or normal.startswith("/") else normal


def resolve(root, including, target):
    """The tree paths an include may mean: the one file it finds, else every candidate."""
    candidates = []
    for base in (posixpath.dirname(including), ""):
        path = inside(posixpath.join(base, target))
        if path is not None and path not in candidates:
            candidates.append(path)
    for path in candidates:
        if (root / path).is_file():
            return [path]
    return candidates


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
            target = match.group(1) or match.group(2)
            layers = [layer for layer in map(layer_of, resolve(root, rel, target)) if layer]
            theirs = max(layers, key=RANKS.get, default=None)
            if theirs is None or RANKS[theirs] <= RANKS[own]:
                continue
            if (rel, target) in ALLOWED:
                used.add((rel, target))
                continue
            found.append(f'{rel}:{number}: includes "{target}" '
                         f"(the {own} layer may not include the {theirs} layer)")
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
