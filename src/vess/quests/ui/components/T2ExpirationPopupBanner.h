#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
class Timer;
} // namespace platform

namespace vess::quests::ui::components {

class T2TimerUIComponent;

// A corner banner with the countdown to a tier-2 kingdom's end. It refreshes the countdown when its
// art arrives and again when the countdown asks, with a one-shot timer, while it is on stage.
class T2ExpirationPopupBanner : public vess::ui::UIComponentSprite {
public:
    T2ExpirationPopupBanner(ConstructionKey key, std::string islandKey);
    ~T2ExpirationPopupBanner() override;

    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }
    [[nodiscard]] const std::shared_ptr<T2TimerUIComponent>& countdown() const { return countdown_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void onStageLost() override;
    virtual void updateTimer();

private:
    std::string islandKey_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<T2TimerUIComponent> countdown_;
    std::unique_ptr<platform::Timer> timer_;
    platform::ScopedListener tick_;
};

} // namespace vess::quests::ui::components
