/*
 * Registers this area's component types, each under the text that a scene file gives as its
 * "type". Changing one of these strings therefore breaks the scenes that use it, even if the class
 * stays the same.
 */
#include "online/online_types.h"

#include "online/function_caller.h"
#include "online/function_caller_test.h"
#include "online/more_apps_handler.h"
#include "online/more_apps_list_view.h"
#include "online/more_apps_static_items.h"
#include "online/store_link_button.h"
#include "platform/core/registry.h"

void registerOnlineTypes(zb::TypeRegistry& registry) {
    registry.add<MoreAppsHandler>("MoreAppsHandler");
    registry.add<MoreAppsListView>("MoreAppsListView");
    registry.add<MoreAppsStaticItems>("MoreAppsStaticItems");
    registry.add<StoreLinkButton>("StoreLinkButton");
    registry.add<FunctionCaller>("FunctionCaller");
    registry.add<FunctionCallerTest>("FunctionCallerTest");
}
