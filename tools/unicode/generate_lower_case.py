#!/usr/bin/env python3
"""Writes the table of simple lower-case mappings that the search index folds names with.

Run from the repository root:

    python3 tools/unicode/generate_lower_case.py

The table comes from the Unicode database of the Python that runs the script (its version is
written into the output). A code point maps to the single code point that Python lowers it to;
U+0130 (capital I with dot above), the one letter whose full lower case is two code points,
maps to its simple lower case U+0069. Runs of letters that map by the same offset, one after the
other or every second code point (upper and lower case alternating), become one range.
The build never runs this script; its output is committed.
"""

import pathlib
import sys
import unicodedata

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "src" / "lib" / "searcher" / "lower_case_table.cpp"


def simple_lower(cp):
    lowered = chr(cp).lower()
    if len(lowered) == 1:
        return ord(lowered)
    # Only U+0130 lowers to more than one code point; its simple mapping is the first of them.
    return ord(lowered[0])


def mappings():
    for cp in range(sys.maxunicode + 1):
        if 0xD800 <= cp <= 0xDFFF:
            continue
        low = simple_lower(cp)
        if low != cp:
            yield cp, low - cp


def ranges(pairs):
    """Greedy runs of (first, last, stride, delta)."""
    out = []
    for cp, delta in pairs:
        if out:
            first, last, stride, d = out[-1]
            if d == delta:
                step = cp - last
                if first == last and step in (1, 2):
                    out[-1] = (first, cp, step, d)
                    continue
                if step == stride:
                    out[-1] = (first, cp, stride, d)
                    continue
        out.append((cp, cp, 1, delta))
    return out


def main():
    rows = ranges(mappings())
    lines = [
        "// Written by tools/unicode/generate_lower_case.py; edit the script, not this file.",
        f"// Unicode {unicodedata.unidata_version}: {len(rows)} ranges of simple lower-case mappings.",
        '#include "src/lib/searcher/lower_case_table.hpp"',
        "",
        "namespace searcher {",
        "",
        "namespace {",
        "",
        "constexpr LowerCaseRange kRanges[] = {",
    ]
    for first, last, stride, delta in rows:
        lines.append(f"    {{0x{first:05X}, 0x{last:05X}, {stride}, {delta}}},")
    lines += ["};", "", "}  // namespace", "",
              "std::span<const LowerCaseRange> LowerCaseRanges() { return kRanges; }", "",
              "}  // namespace searcher", ""]
    text = "\n".join(lines)
    if not OUT.exists() or OUT.read_text() != text:
        OUT.write_text(text)
        print("wrote", OUT.relative_to(ROOT))


if __name__ == "__main__":
    main()
