#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/VessPopup.h"

namespace backend::VO {
class IslandTypeVO;
class StructureVO;
} // namespace backend::VO
namespace r51core::backend::VO {
class TransportVO;
}

namespace vess::ui::popups {

class TierUnlockViewBase;

// The base of the kingdom unlock popups: it asks the island manager for the unlock and plays what
// follows a successful reply. On the world map the unlock sequence runs at once and the kingdom is
// refreshed in a following frame, never inside the reply; elsewhere every popup closes (this one too),
// the world view comes back, the sequence runs at the next "SWITCHED_VIEW" and the refresh at the
// next "TRANSITION_COMPLETE". The popup object keeps itself alive past its closing until the refresh,
// and takes the kingdom record again by the island manager's recent key when closing dropped it.
// The sequence adds the reply's buildings, lets the hub recount the kingdoms, sends "ISLAND_UNLOCKED"
// and hides the workshop popup when it is up; the refresh has the kingdom's map entity read its
// server state again and closes this popup.
class TierUnlockPopupBase : public VessPopup {
public:
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;
    using StructureList = std::vector<std::shared_ptr<backend::VO::StructureVO>>;

    TierUnlockPopupBase(ConstructionKey key, std::string islandTypeKey);

    [[nodiscard]] const std::string& islandTypeKey() const { return islandKey_; }
    [[nodiscard]] const Island& islandTypeVO() const { return island_; }
    [[nodiscard]] const StructureList& structures() const { return structures_; }
    [[nodiscard]] const std::shared_ptr<TierUnlockViewBase>& view() const { return view_; }
    // Waiting for "SWITCHED_VIEW", "TRANSITION_COMPLETE" or the frame-time window.
    [[nodiscard]] bool awaitingSequence() const { return switchedView_.active(); }
    [[nodiscard]] bool awaitingRefresh() const { return refreshPending_; }

    void cleanupPreTransition() override;
    // Makes the view this popup's display; its `requestUnlockCB` asks for the unlock.
    void setView(std::shared_ptr<TierUnlockViewBase> view);
    virtual void requestUnlockIsland();
    virtual void onUnlockIsland(const platform::amf::Value& payload);
    // The error popup of the reply; the view keeps its disabled buttons.
    void onUnlockFailed(const std::shared_ptr<r51core::backend::VO::TransportVO>& reply);
    virtual void refreshUnlockedIsland();

    void dispose() override;

private:
    void runUnlockSequence(bool afterSwitch);
    void takeIslandAgain();

    std::string islandKey_;
    Island island_;
    StructureList structures_;
    std::shared_ptr<TierUnlockViewBase> view_;
    platform::ScopedListener switchedView_;
    platform::ScopedListener transitionComplete_;
    bool refreshPending_ = false;
    // Itself, from the reply until the refresh: the popup queue lets go of it when it closes.
    std::shared_ptr<TierUnlockPopupBase> keepAlive_;
};

} // namespace vess::ui::popups
