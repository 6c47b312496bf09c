#!/bin/sh
# No path of a particular machine in a tracked file (a home, a work folder, a folder under /tmp):
# what one developer's build or run left in a file means nothing on another machine. The pattern
# is written so that it does not find itself.
# Usage: tests/no_machine_paths.sh TREE     (exit 77: no git, or TREE is no git checkout)
cd "$1" || exit 2
command -v git >/dev/null 2>&1 || { echo "no git: skipped"; exit 77; }
git grep -nE '/wor[k]/|/roo[t]/|/tm[p]/[A-Za-z0-9_.-]+/'
status=$?
case $status in
  0) echo "paths of a particular machine in tracked files (above)"; exit 1 ;;
  1) echo "no path of a particular machine in the tracked files"; exit 0 ;;
  *) echo "git grep could not search $1 (status $status): skipped"; exit 77 ;;
esac
