# The page in a real headless browser (tests/web): skipped unless the page was built
# (scripts/web.sh --build-only) and chromium, node and puppeteer-core are there.
add_test(NAME web_page COMMAND ${CMAKE_SOURCE_DIR}/tests/web/run.sh)
set_tests_properties(web_page PROPERTIES SKIP_RETURN_CODE 77 LABELS web TIMEOUT 600)
