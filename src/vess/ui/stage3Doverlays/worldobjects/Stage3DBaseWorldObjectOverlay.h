#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::ui::stage3Doverlays::worldobjects {

// The base of every overlay drawn above a map object: a renderer of one symbol of an overlay
// bundle, shown by its owner's controller on the owner's screen, overlay layer. Until the symbol
// has arrived (`rootObj` null) no state reaction does anything; a failed symbol shows the
// renderer's failure square and never reacts.
//
// The owner (a building or island entity) outlives its controller, which owns the overlay.
class Stage3DBaseWorldObjectOverlay : public worldengine::WorldObjectRenderer,
                                      public virtual fsm::gameplaycontrollers::IWorldObjectOverlay {
public:
    static constexpr int LAYER_INDEX = 10000000;

    Stage3DBaseWorldObjectOverlay(ConstructionKey key, entities::WorldObjectEntity* owner);

    // Made and asking for its symbol: the load starts once the object is owned, so that its
    // answer finds it.
    template <class T, class... Args> [[nodiscard]] static std::shared_ptr<T> make(Args&&... args) {
        auto overlay = create<T>(std::forward<Args>(args)...);
        overlay->loadSymbol();
        return overlay;
    }
    void loadSymbol();

    [[nodiscard]] int priority() const override { return priority_; }
    void setPriority(int value) { priority_ = value; }
    [[nodiscard]] entities::WorldObjectEntity* owner() const { return owner_; }
    void onStateChange(const std::string& state) override;
    [[nodiscard]] bool isAnimationActive() const { return animationActive_; }
    // Off the owner's screen unless its own animation runs.
    void removeMe() override;
    void setPosition(double x, double y) override;
    void setVisible(bool visible) override;
    [[nodiscard]] std::shared_ptr<worldengine::WorldObjectRenderer> displayObject() const override;
    void dispose() override;

protected:
    // The symbol of an overlay folder that loadSymbol asks for.
    void requestSymbol(const std::string& symbol, const std::string& folder);
    virtual void cleanUpOverlay() {}
    // Takes the overlay off its owner's screen, overlay layer.
    void performPostAnimationCompleteActions();
    // On screen: on a stage.
    [[nodiscard]] bool onScreen() const { return stage() != nullptr; }

    bool animationActive_ = false;

private:
    entities::WorldObjectEntity* owner_;
    int priority_ = 0;
    std::string symbol_;
    std::string folder_;
};

} // namespace vess::ui::stage3Doverlays::worldobjects
