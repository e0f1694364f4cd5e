/*
 * Forwards a press to the stored action, or ignores it when none is set.
 */
#include "online/store_link_button.h"

void StoreLinkButton::bind(zb::Binder<StoreLinkButton>& b) { b.op("Open", &StoreLinkButton::Open); }

void StoreLinkButton::Open() {
    if (action) action();
}
