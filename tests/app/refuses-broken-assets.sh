#!/bin/sh
# The binary, end to end: `gorvo --check-data` passes the authored assets, and both it and a
# headless start refuse a broken copy with a non-zero exit, naming each file and JSON path; the
# same for a malformed scenario.
# Usage: refuses-broken-assets.sh GORVO ASSETS_DIR
set -eu
gorvo=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The log and any profile stay in the scratch folder, not the user's home.
export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/share"

fail() {
  echo "refuses-broken-assets: $*" >&2
  exit 1
}

"$gorvo" --check-data --assets "$assets" > "$work/out" 2>&1 || fail "the authored assets fail: $(cat "$work/out")"

cp -R "$assets" "$work/broken"
rm -r "$work/broken/sounds"
sed 's/"lstBoss": \["Juggernaut"/"lstBoss": ["Juggernaut", "Ghost"/' "$assets/data/spawns.json" \
  > "$work/broken/data/spawns.json"

for run in "--check-data" "--headless --frames 1"; do
  # shellcheck disable=SC2086 # the flags split on purpose
  if "$gorvo" $run --assets "$work/broken" > "$work/out" 2>&1; then fail "gorvo $run exits 0 on broken assets"; fi
  for line in "sounds: missing folder" "data/spawns.json: /lstBoss/1: expected a boss of"; do
    grep -qF "$line" "$work/out" || fail "gorvo $run does not say \"$line\": $(cat "$work/out")"
  done
done

# A malformed scenario: the check names it, and asking to play it stops before anything starts.
cp -R "$assets" "$work/scenario"
printf '{"description": "d", "day": 0, "enemies": []}\n' > "$work/scenario/scenarios/broken.json"
for run in "--check-data" "--headless --frames 1 --scenario broken"; do
  # shellcheck disable=SC2086 # the flags split on purpose
  if "$gorvo" $run --assets "$work/scenario" > "$work/out" 2>&1; then fail "gorvo $run exits 0 on a broken scenario"; fi
  grep -qF "scenarios/broken.json: /day: expected an integer in [1, 10000]" "$work/out" \
    || fail "gorvo $run does not name the scenario's fault: $(cat "$work/out")"
done
