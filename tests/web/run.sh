#!/usr/bin/env bash
# The page test (page_test.js) for ctest: exits 77, which ctest counts as skipped, when node is
# missing; page_test.js itself skips without the page, chromium or puppeteer-core.
cd "$(dirname "$0")"
command -v node >/dev/null || { echo "skipped: no node"; exit 77; }
exec node page_test.js
