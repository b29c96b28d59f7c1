#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the browser page's end-to-end tests in Debian's Chromium.
#   tests/web/run.sh [SITE_DIR] [REFERENCE_TOOL]
# SITE_DIR: the built page (default build/web, from `bash tools/web.sh build`);
# REFERENCE_TOOL: reference_picture from the native test build (default
# build/test/tests/reference_picture). Extra test files may follow.
set -euo pipefail
cd "$(dirname "$0")/../.."
site="$(realpath -m "${1:-build/web}")"
reference="$(realpath -m "${2:-build/test/tests/reference_picture}")"
shift $(( $# < 2 ? $# : 2 ))
packages="chromium nodejs"
. tools/deps.sh
# playwright-core and node --test's options want Node.js 20 or later.
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)' || ! command -v npm >/dev/null; then
  echo "The browser tests need Node.js 20 or later with npm (found $(node --version))" >&2
  exit 1
fi
for needed in "$site/index.html" "$site/lexibravo.wasm" "$reference"; do
  if [ ! -e "$needed" ]; then
    echo "$needed is missing: build the page (bash tools/web.sh build) and the native tests first" >&2
    exit 1
  fi
done
cd tests/web
# The lock file's packages only; nothing downloads a browser.
[ -d node_modules/playwright-core ] && [ node_modules/.package-lock.json -nt package-lock.json ] ||
  npm ci --no-audit --no-fund --loglevel=error
export LEXIBRAVO_SITE="$site" LEXIBRAVO_REFERENCE="$reference"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
# One test file at a time: each drives a browser, and they share the machine.
if [ $# -gt 0 ]; then
  exec node --test --test-concurrency=1 "$@"
fi
exec node --test --test-concurrency=1 ./*.test.mjs
