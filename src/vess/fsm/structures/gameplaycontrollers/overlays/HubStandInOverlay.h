#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IIslandOverlays.h"

namespace vess::entities {
class WorldObjectEntity;
}

namespace vess::fsm::gameplaycontrollers {

// The hub buildings' and the islands' overlays until the GPU UI's overlays exist: it draws
// nothing, its art counts as arrived (a tap on a hub building opens its page, or first clears the
// faces of helping friends), and every animation completes at once, so that no show waits for
// ever. An overlay maker installed in GameplayOverlays that answers these kinds with the hub's or
// the island's interface is used instead.
class HubStandInOverlay final : public IDavaveBuildingOverlay, public IIslandOverlay {
public:
    HubStandInOverlay(std::string kind, int priority) : kind_(std::move(kind)), priority_(priority) {}

    // The overlay of `kind` above `owner` (not owned): the installed maker's when it has the hub's
    // interface, else a stand-in.
    [[nodiscard]] static std::shared_ptr<IDavaveBuildingOverlay>
    makeDavave(const std::string& kind, entities::WorldObjectEntity* owner, bool visitMode = false);
    [[nodiscard]] static std::shared_ptr<IIslandOverlay> makeIsland(const std::string& kind,
                                                                    entities::WorldObjectEntity* owner);

    [[nodiscard]] int priority() const override { return priority_; }
    void onStateChange(const std::string&) override {}
    void removeMe() override {}
    void setPosition(double, double) override {}
    void setVisible(bool) override {}
    [[nodiscard]] std::shared_ptr<worldengine::WorldObjectRenderer> displayObject() const override {
        return nullptr;
    }
    void dispose() override { disposed_ = true; }

    [[nodiscard]] const std::string& kind() const override { return kind_; }
    TouchAnswer touch() override;
    void refreshFacepileData(const std::vector<std::string>& pictureUrls) override { faces_ = pictureUrls; }
    [[nodiscard]] bool visitMode() const override { return visitMode_; }
    void setVisitMode(bool visit) override { visitMode_ = visit; }
    void removeOverlay() override { touchable_ = false; }
    void disableEvent() override { touchable_ = false; }
    void showRedeemAnimation() override {}

    void setPriority(int priority) override { priority_ = priority; }
    void setScale(double, double) override {}
    void moveBy(double, double) override {}
    void playUnlockAnimation(std::function<void()> onComplete) override;
    void setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO>) override {}

private:
    std::string kind_;
    int priority_;
    std::vector<std::string> faces_;
    bool visitMode_ = false;
    bool touchable_ = true;
    bool disposed_ = false;
};

} // namespace vess::fsm::gameplaycontrollers
