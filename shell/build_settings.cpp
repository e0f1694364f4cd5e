/*
 * Builds one shared, changeable settings object on the first call, values in member order.
 */
#include "shell/build_settings.h"

BuildSettings& BuildSettings::current() {
    static BuildSettings s{ZIB_STORE_FLAVOUR, ZIB_GPLAY_ID,  ZIB_AMAZON_ID,  ZIB_SUPPORT_ADDRESS,
                           ZIB_MORE_APPS_URL, ZIB_TABLE_URL, ZIB_APP_VERSION};
    return s;
}
