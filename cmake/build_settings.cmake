# Per-build settings: store flavour, store identifiers, support address and remote addresses.
# Each is a cache option, so a store build sets it once: cmake -DZIB_STORE_FLAVOUR=amazon ...
set(ZIB_STORE_FLAVOUR "google" CACHE STRING "Store flavour: google, amazon, samsung or huawei")
set(ZIB_GPLAY_ID "com.zibbleton.halloween" CACHE STRING "Application identifier in the Google store")
set(ZIB_AMAZON_ID "com.zibbleton.halloween.amazon" CACHE STRING "Application identifier in the Amazon store")
set(ZIB_APP_ID "com.zibbleton.halloween" CACHE STRING "The application's own identifier as the platform reports it")
set(ZIB_SUPPORT_ADDRESS "support@zibbleton.example" CACHE STRING "Address the support mails go to")
set(ZIB_MORE_APPS_URL "https://zibbleton.example/moreapps.json" CACHE STRING "Address of the more-apps descriptor")
set(ZIB_TABLE_URL "https://zibbleton.example/weights.txt" CACHE STRING "Address of the remote percentage table")
set(ZIB_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Version shown in the support mail")
