#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Names every source file that does not open with its SPDX-License-Identifier
# line (after a #! or <!doctype line); fails when there is one.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
missing=0
while IFS= read -r -d '' file; do
  head -n 2 "$file" | grep -q 'SPDX-License-Identifier: ' && continue
  echo "no SPDX-License-Identifier line: $file"
  missing=1
done < <(find src tests web tools bench packaging .ci -path '*/node_modules' -prune -o -type f \
           \( -name '*.cpp' -o -name '*.h' -o -name '*.js' -o -name '*.mjs' -o -name '*.sh' -o -name '*.py' \
              -o -name '*.css' -o -name '*.html' -o -name '*.cmake' -o -name CMakeLists.txt -o -name run \) -print0)
exit "$missing"
