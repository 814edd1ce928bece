#!/bin/sh
# Checks the include graph of src/: the engine never includes the game or the front end, only
# src/app/ includes SDL, core/common/ includes no other game folder, and no game folders include
# each other, directly or round a longer loop (a subfolder counts as a folder of its own).
set -eu
cd "$(dirname "$0")/.."

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
status=0

fail() {
  echo "layers: $*" >&2
  status=1
}

# "file folder included-folder" for every quoted include of a project header.
find src -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
  from=$(dirname "${file#src/}")
  sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | while read -r inc; do
    case "$inc" in */*) echo "$file $from $(dirname "$inc")" ;; esac
  done
done > "$edges"

sdl=$(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' src | grep -v '^src/app/' || true)
[ -z "$sdl" ] || fail "SDL included outside src/app/: $(echo $sdl)"

while read -r file from to; do
  case "$from" in
    engine | engine/*)
      case "$to" in engine | engine/*) ;; *) fail "$file: the engine includes $to" ;; esac ;;
    app | app/*) ;;
    *)
      case "$to" in app | app/*) fail "$file: the game includes the front end ($to)" ;; esac
      if [ "$from" = core/common ]; then
        case "$to" in core/common | engine | engine/*) ;; *) fail "$file: core/common includes $to" ;; esac
      fi ;;
  esac
done < "$edges"

# Loops between game folders: every pair that includes both ways, then any longer loop (tsort).
awk '$2 != $3 && $2 !~ /^(engine|app)(\/|$)/ && $3 !~ /^(engine|app)(\/|$)/ { print $2, $3 }' "$edges" \
  | sort -u > "$edges.pairs"
mutual=$(awk 'NR == FNR { has[$1 FS $2] = 1; next } $1 < $2 && has[$2 FS $1] { print $1 " <-> " $2 }' \
  "$edges.pairs" "$edges.pairs")
if [ -n "$mutual" ]; then
  fail "game folders include each other:"
  echo "$mutual" | while read -r a _ b; do
    echo "  $a <-> $b ($(awk -v a="$a" -v b="$b" '($2 == a && $3 == b) || ($2 == b && $3 == a) { print $1 }' "$edges" \
      | sort -u | head -4 | tr '\n' ' '))" >&2
  done
elif ! tsort "$edges.pairs" > /dev/null 2> "$edges.loop"; then
  fail "game folders include each other round a loop: $(grep -v 'input contains a loop' "$edges.loop" \
    | sed 's/^tsort: //' | tr '\n' ' ')"
fi
rm -f "$edges.pairs" "$edges.loop"

[ "$status" -eq 0 ] && echo "layers ok"
exit "$status"
