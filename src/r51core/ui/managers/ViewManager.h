#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "r51core/ui/core/Screen.h"
#include "r51core/ui/core/View.h"

namespace r51core::ui {

// Keeps the registered views by key and switches between them: screens only the old view has are
// switched out, screens only the new one has are switched in, the screens both have are refreshed.
// Every screen to add or remove answers its pre-switch call; once all have, the post-switch calls
// run and "SCREEN_CHANGED" goes out on the global bus.
class ViewManager : public platform::Singleton<ViewManager>, public platform::EventDispatcher {

public:
    explicit ViewManager(Token) {}

    // The first registration of a key wins.
    bool registerView(const std::string& viewType, std::shared_ptr<View> view);
    // Removes the key whichever view is passed; false when the key is unknown.
    bool deregisterView(const std::string& viewType, const std::shared_ptr<View>& view);

    // Makes a view current without a switch; the current view type stays.
    void setCurrentView(std::shared_ptr<View> view);
    [[nodiscard]] const std::shared_ptr<View>& currentView() const { return currentView_; }
    // Empty (none) before the first switch.
    [[nodiscard]] const std::optional<std::string>& currentViewType() const { return currentViewType_; }
    [[nodiscard]] const std::optional<std::string>& lastViewType() const { return lastViewType_; }
    [[nodiscard]] bool isCurrentView(const std::shared_ptr<View>& view) const { return view == currentView_; }
    [[nodiscard]] bool switchInProgress() const { return switchInProgress_; }

    // False while another switch runs. A key without a view, or the current view, returns true and
    // does nothing at all: the callback is never called, so callers that need it must not ask.
    bool switchToView(const std::string& viewType, bool showTransition = true, std::any switchContext = {},
                      std::function<void()> callback = nullptr);

    // Switches the current view's screens out and forgets every view.
    void reset();
    void setOtherScreensTouchable(const Screen* screen, bool value);
    void handleMouseWheel(double delta);

private:
    void onScreenAnswered(std::uint64_t generation, Screen& screen);
    void completeSwitch();
    // The answers of a switch that completed or was reset are ignored.
    [[nodiscard]] Screen::SwitchCallback answerFor(std::uint64_t generation);

    std::shared_ptr<View> currentView_;
    std::optional<std::string> currentViewType_;
    std::shared_ptr<View> lastView_;
    std::optional<std::string> lastViewType_;
    std::map<std::string, std::shared_ptr<View>> viewMap_;
    std::function<void()> switchCallback_;
    bool switchInProgress_ = false;
    std::vector<std::shared_ptr<Screen>> screensToRemove_, screensToAdd_, screensToRefresh_;
    std::map<const Screen*, bool> answered_;
    std::any switchContext_;
    std::uint64_t generation_ = 0;
};

} // namespace r51core::ui
