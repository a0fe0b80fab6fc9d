#!/usr/bin/env bash
# Moves a file or directory inside the tree and rewrites every include of it written from the root,
# quoted or angle-bracketed (relative includes are left for the compiler to point out):
#   tools/layers/move.sh <old path> <new path>
# Paths are relative to the repository root, as includes are written.
set -euo pipefail
cd "$(dirname "$0")/../.."
old=${1%/}; new=${2%/}
mkdir -p "$(dirname "$new")"
git mv "$old" "$new"
git ls-files -z '*.cpp' '*.hpp' '*.py' '*.txt' '*.cmake' |
  xargs -0 sed -i "s#\([\"<]\)$old/#\1$new/#g; s#\"$old\"#\"$new\"#g; s#<$old>#<$new>#g"
