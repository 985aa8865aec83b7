#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

namespace platform::gpu {
class Tween;
}
namespace vess::entities {
class IWorldObjectController;
}

namespace vess::ui::stage3Doverlays::worldobjects {

class FacepileComponentBatch;

// The common base of the badges over hub buildings: the badge stands on its position (anchored at
// its bottom centre), bobs 50 map units up and back while on screen, carries the faces of the
// friends who helped, and answers the building's taps: with faces shown the first tap sends them
// away (the controller then forgets who helped), every other tap opens the building. On a friend's
// hub (visit mode) there are no faces and every tap opens.
class Stage3DDavaveBuildingOverlay : public Stage3DBaseWorldObjectOverlay,
                                     public fsm::gameplaycontrollers::IDavaveBuildingOverlay {
public:
    static constexpr double FACEPILE_Y_OFFSET = -280;
    static constexpr double BOB_HEIGHT = 50;
    static constexpr double BOB_TIME = 0.5;

    Stage3DDavaveBuildingOverlay(ConstructionKey key, entities::WorldObjectEntity* owner, std::string kind,
                                 bool visitMode = false);

    [[nodiscard]] const std::string& kind() const override { return kind_; }
    [[nodiscard]] std::string overlayClassName() const override { return kind_; }
    void onStateChange(const std::string& state) override;
    TouchAnswer touch() override;
    void refreshFacepileData(const std::vector<std::string>& pictureUrls) override;
    [[nodiscard]] bool visitMode() const override { return visitMode_; }
    void setVisitMode(bool visit) override;
    void removeOverlay() override { touchEnabled_ = false; }
    void disableEvent() override { touchEnabled_ = false; }
    void showRedeemAnimation() override {}
    void setOverlaysVisibility(bool visible) override;
    void setVisible(bool visible) override;
    // The controller places the badge again whenever its building's bounds change: the bob then
    // rests at the new place.
    void setPosition(double x, double y) override;

    [[nodiscard]] const std::shared_ptr<FacepileComponentBatch>& facepileBatch() const { return batch_; }
    [[nodiscard]] bool holdsPictureList() const { return pictures_.has_value(); }
    [[nodiscard]] bool isBobbing() const { return bobbing_; }
    [[nodiscard]] double restY() const { return restY_; }
    [[nodiscard]] bool forceHidden() const { return forceHide_; }
    [[nodiscard]] const std::optional<std::string>& lastState() const { return state_; }

    void dispose() override;

protected:
    // The controller states the badges react to.
    static constexpr const char* IDLE_FOREVER = "idle_forever";
    static constexpr const char* WORK = "work";
    static constexpr const char* WORK_COMPLETE = "work_complete";

    [[nodiscard]] static double contentScale();
    // The crafting slots are known: the crafter and info badges wait for them.
    [[nodiscard]] static bool slotsKnown();
    // The owner's controller as a `Controller`, null for another or none.
    template <class Controller>
    [[nodiscard]] static Controller* controllerAs(entities::WorldObjectEntity* owner) {
        return owner != nullptr ? dynamic_cast<Controller*>(controllerOf(owner)) : nullptr;
    }

    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;
    void onStage() override;
    void onStageLost() override;
    // The member's own part of the symbol's arrival, before the current state is applied.
    virtual void onSymbolArrived() {}
    // The member's column of the state table; the symbol is visible again when it runs.
    virtual void applyState(const std::string& state) { static_cast<void>(state); }
    // Whether a state change reaches applyState (the crafter and info badges wait for the slots).
    [[nodiscard]] virtual bool reactsToStates() const { return true; }
    void resetTween();
    void removeTween();
    void addFacepileComponents();
    void disposeFacepileComponents();
    // A square picture of 220 x c at the symbol's top-left, moved by (21 x c, 20 x c); a second
    // call replaces the first picture.
    void showSquarePicture(const std::string& url);
    void clearSquarePicture();

private:
    [[nodiscard]] static entities::IWorldObjectController* controllerOf(entities::WorldObjectEntity* owner);
    void bobStep();
    void alignFacepile();

    std::string kind_;
    bool visitMode_;
    bool touchEnabled_ = false;
    bool forceHide_ = false;
    bool bobbing_ = false;
    bool bobUp_ = false;
    double restY_ = -1;
    std::optional<std::string> state_;
    std::optional<std::vector<std::string>> pictures_;
    std::shared_ptr<FacepileComponentBatch> batch_;
    std::shared_ptr<platform::gpu::DisplayObject> picture_;
    std::shared_ptr<platform::gpu::Tween> bob_;
    platform::ScopedListener batchReady_;
    // Each picture load is numbered: a late answer to an earlier one is dropped.
    std::uint64_t pictureRequest_ = 0;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
