#pragma once

#include "vess/ui/popups/views/DavaveHouseViewShared.h"

namespace vess::ui::popups {

// The hub house page that is shown.
class DavaveHouseView : public DavaveHouseViewShared {
public:
    explicit DavaveHouseView(ConstructionKey key) : DavaveHouseViewShared(key) {}

    // Opens the page in the shared shell with its title bar (the hub manager's opener).
    static void show();
};

} // namespace vess::ui::popups
