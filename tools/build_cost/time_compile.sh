#!/usr/bin/env bash
# Compiler launcher that logs what each compile costs, one line per object:
#   <wall s> <user s> <sys s> <peak KB> <object>
# Use as -DCMAKE_CXX_COMPILER_LAUNCHER="<this script>;<log file>" (measure.sh does).
set -uo pipefail
log=$1; shift
object=unknown
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  [[ ${args[i]} == -o ]] && object=${args[i + 1]}
done
stats=$(mktemp)
/usr/bin/time -o "$stats" -f '%e %U %S %M' "$@"
status=$?
# One short line per write: appends from parallel compiles do not interleave.
printf '%s %s\n' "$(tail -n 1 "$stats")" "$object" >>"$log"
rm -f "$stats"
exit $status
