#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/seams/ContextMenuTile.h"
#include "gantry/components/stateMachine/ThinkingMachineInstance.h"
#include "vess/fsm/structures/gameplaycontrollers/IGameplayController.h"

namespace vess::entities {
class WorldObjectEntity;
}
namespace vess::managers {
class WorldHudAccess;
}

namespace vess::fsm::gameplaycontrollers {

class IWorldObjectOverlay;

// The state machine of one island or building, and what it draws above it: a registry of overlays
// sorted by priority (highest first; equal priorities keep their registration order), of which one
// is shown (single mode) or all are (multi mode, the island's). Entities call applyServerState when
// their server data changed, screenRefreshed when their art arrived, performActionOnClick when
// tapped and dispose when destroyed. The description is set by each concrete controller's
// constructor, before anything reads the state.
//
// Made with std::make_shared after the framework has started. The owner entity owns the controller
// and outlives it; the controller never reaches it after dispose.
class BaseGameplayController : public gantry::ThinkingMachineInstance, public IGameplayController {
public:
    using OverlayPtr = std::shared_ptr<IWorldObjectOverlay>;
    using OverlayList = std::vector<OverlayPtr>;
    using TileList = std::vector<backend::seams::ContextMenuTile>;

    // 999999999 ms of virtual time, about 11.6 days: the length of every state that waits for the
    // controller to move it.
    static constexpr double INFINITE_TIME = 999999999;

    // `owner` is not owned.
    explicit BaseGameplayController(entities::WorldObjectEntity* owner);
    ~BaseGameplayController() override;

    // True here; controllers read their owner's server record and pick a state.
    virtual bool applyServerState();
    void screenRefreshed() override;
    // The machine's change; on success (also for the current state) the owner's hook, then every
    // registered overlay in registry order. Overrides add their steps after this one succeeded.
    bool setCurrentState(const std::string& name) override;
    virtual void registerOverlay(const OverlayPtr& overlay, bool showAllOverlays = false);
    virtual void deregisterOverlay(const OverlayPtr& overlay, bool showAllOverlays = false);
    // Takes each out of the owner's overlay layer; the registry stays as it is.
    virtual void deregisterOverlaysForT4Island(const OverlayList& overlays);
    // The one shown in single mode; null for none.
    [[nodiscard]] virtual OverlayPtr overlay() const { return _activeOverlay; }
    [[nodiscard]] virtual const OverlayList& overlays() const { return _activeOverlays; }
    [[nodiscard]] virtual const OverlayList& overlayArray() const { return _overlayArray; }
    // Nothing here; controllers open their popup, page or menu.
    virtual void showClickUI() {}
    // Takes the owner's selection effect away.
    void performActionOnClick() override;
    // None (empty) here.
    [[nodiscard]] virtual TileList getContextMenuTileData() { return {}; }
    // The shown overlay leaves, and the machine leaves the think queue. Once only; afterwards no
    // callback of the controller reaches its owner.
    void dispose() override;
    virtual void refreshActiveOverlay();
    virtual void refreshActiveOverlays();
    [[nodiscard]] double infiniteTime() const { return INFINITE_TIME; }
    // Nothing here; the hub's controllers send the special upgrade.
    virtual void upgradeStructure(int targetLevel, const std::string& baseKey);

    [[nodiscard]] bool isIslandController() const override { return false; }
    [[nodiscard]] entities::WorldObjectEntity* ownerEntity() const { return _owner; }
    [[nodiscard]] bool isDisposed() const { return disposed_; }

    // The world HUD that the game root hands every controller (the HUD sits in the UI, and the
    // controllers are made by their entities, far from the root); null until then and after, and
    // then the HUD's steps are skipped. Not owned: the root takes it back before it goes.
    static void setWorldHud(managers::WorldHudAccess* hud);
    [[nodiscard]] static managers::WorldHudAccess* worldHud();

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

protected:
    // The active overlay (written): the previous one is asked to leave when the owner is on a
    // screen; the placement runs in every case.
    virtual void setActiveOverlay(const OverlayPtr& overlay);
    virtual void setActiveOverlays(OverlayList overlays);
    // The device's content scale factor; multi mode cuts it to a whole number.
    [[nodiscard]] virtual double contentScaleFactor() const;
    // The view manager's current view type, "" for none.
    [[nodiscard]] static std::string currentViewType();
    // `fn` wrapped so that it reaches this controller only until its disposal (or its end): every
    // bus handler, wait and server reply of a controller goes through it.
    template <class F> [[nodiscard]] auto guarded(F fn) const {
        return [life = std::weak_ptr<const void>(life_), fn = std::move(fn)](auto&&... args) {
            if (!life.expired()) {
                fn(std::forward<decltype(args)>(args)...);
            }
        };
    }

    entities::WorldObjectEntity* _owner; // not owned: the entity owns the controller
    OverlayList _overlayArray;
    OverlayPtr _activeOverlay;
    OverlayList _activeOverlays;

private:
    void sortAndTell(const OverlayPtr& overlay);

    bool disposed_ = false;
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

} // namespace vess::fsm::gameplaycontrollers
