// The button of one more-apps row: pressing it runs the row's action (open the store page).
// The row template binds its Button to this component's "Open".
#pragma once
#include <functional>

#include "platform/core/component.h"
#include "platform/core/registry.h"

class StoreLinkButton : public zb::Component {
public:
    static void bind(zb::Binder<StoreLinkButton>& b);

    std::function<void()> action;  // set by the list when the row is made
    void Open();
};
