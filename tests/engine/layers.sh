#!/bin/bash
# The engine's dependencies point down: nothing in it includes a file from outside it (the game
# above it), and its core (the files at the top of its folder) includes nothing of the widgets,
# the services' implementations or the backends in its subfolders.
# Usage: layers.sh SRC_DIR
src=$(cd "$1" && pwd) || exit 2
engine="$src/engine"
status=0
while IFS= read -r -d '' file; do
  dir=$(dirname "$file")
  while IFS= read -r included; do
    target=""
    for candidate in "$dir/$included" "$src/$included"; do
      if [ -e "$candidate" ]; then target=$(realpath -m "$candidate"); break; fi
    done
    where=${file#"$src/"}
    case "$target" in
      "$engine"/*) ;;
      *) echo "$where includes \"$included\", from outside the engine"; status=1; continue ;;
    esac
    if [ "$dir" = "$engine" ] && [ "$(dirname "$target")" != "$engine" ]; then
      echo "$where, of the engine's core, includes \"$included\""
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$engine" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $status
