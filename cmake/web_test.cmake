# The page in a real headless browser (tests/web): skipped unless the page was built
# (scripts/web.sh --build-only) and chromium, node and puppeteer-core are there.
add_test(NAME web_page COMMAND ${CMAKE_SOURCE_DIR}/tests/web/run.sh)
set_tests_properties(web_page PROPERTIES SKIP_RETURN_CODE 77 LABELS web TIMEOUT 600)
# The page's content parts (web/pack_page.py) hold what their scenes ask for: every scene
# started headless with only the parts the page waits for before it.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET zibbleton AND TARGET content AND Python3_FOUND)
  add_test(NAME web_parts COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/parts_check.py
    --game $<TARGET_FILE:zibbleton> --built ${ZIB_CONTENT_BUILT_DIR} --source ${CMAKE_SOURCE_DIR})
  set_tests_properties(web_parts PROPERTIES LABELS "web;content" TIMEOUT 300)
endif()
# The page's splitter on a small content tree: each language a part of its own.
if(Python3_FOUND)
  add_test(NAME web_pack_page COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/pack_page_test.py)
  set_tests_properties(web_pack_page PROPERTIES LABELS web)
endif()
