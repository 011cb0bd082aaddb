#!/usr/bin/env bash
# Fails when a C++ file of the repository is not clean under .clang-format.
# `tools/check_format.sh --fix` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -oE '^[^ :]+:[0-9]+:[0-9]+: (warning|error)' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  echo "run tools/check_format.sh --fix" >&2
  exit 1
fi
