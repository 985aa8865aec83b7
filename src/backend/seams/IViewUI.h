#pragma once

namespace backend::seams {

// The UI shell's per-view UI: the scene UI for the scene views, the base HUD for every other view.
class IViewUI {
public:
    virtual ~IViewUI() = default;
    // Adds the UI of the view manager's current view.
    virtual void addUIForCurrentView() = 0;
    // Removes the UI of the view manager's previous view.
    virtual void removeUIForPreviousView() = 0;
};

} // namespace backend::seams
