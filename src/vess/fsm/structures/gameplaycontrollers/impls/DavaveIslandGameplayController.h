#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/backend/VO/TransportVO.h"
#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

class IDavaveBuildingOverlay;

// The controller every hub building's extends (and those of a friend's hub): the special upgrade
// through "structure.upgradeSpecialStructure", overlays that are also filed with the hub island
// manager, a tap that goes through the active overlay (which may first clear the faces of the
// friends who helped), the reset of the list of helping friends, and the switch to the "_1" art.
//
// Made through create(): what a hub controller's constructor does in the game (register its
// overlays, take its first state, listen to its buses) needs the controller shared, because its
// machine queues its thinks by shared ownership; create() runs those steps right after.
class DavaveIslandGameplayController
    : public DescribedController<DavaveIslandGameplayController, StructureGameplayController> {
public:
    static constexpr const char* UPGRADE_SPECIAL_COMMAND = "structure.upgradeSpecialStructure";
    static constexpr const char* UPGRADE_EVENT = "upgrade_event";
    static constexpr const char* DAVAVE_HOUSE = "davave_house";
    static constexpr const char* DAVAVE_SOCIAL = "davave_social";
    static constexpr const char* TOGGLED_LOOK = "_1";
    // The work of the crafter description's "work" state, in milliseconds.
    static constexpr double WORK_TIME = 10000;

    template <class T, class... Args> [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        auto controller = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<DavaveIslandGameplayController&>(*controller).constructed();
        return controller;
    }

    explicit DavaveIslandGameplayController(entities::WorldObjectEntity* owner);

    // Nothing when the building is at `targetLevel` or above.
    void upgradeStructure(int targetLevel, const std::string& baseKey) override;
    // Single mode whatever is asked, then filed with the hub island manager.
    void registerOverlay(const OverlayPtr& overlay, bool showAllOverlays = false) override;
    void deregisterOverlay(const OverlayPtr& overlay, bool showAllOverlays = false) override;
    // Hidden on the world map, shown on every other screen.
    void refreshActiveOverlay() override;
    // The hub tap: through the active overlay (or straight to showClickUI without one), then the
    // building's tap reaction.
    void performActionOnClick() override;
    // The active overlay shows these faces of helping friends.
    void updateFacepile(const std::vector<std::string>& pictureUrls);
    // Empties the list of helping friends; nothing here.
    virtual void helperReset() {}
    // True: the "_1" art (and the record's toggle); false: the plain art, the toggle kept.
    void toggleStructure(bool on);
    // Stops listening to every bus, then the building's disposal.
    void dispose() override;

    // The crafter description's callbacks and duration: none has an effect.
    void onResearchStart() {}
    void onResearchFinish() {}
    void finishResearch() {}
    void startResearch(const std::string& recipeKey, const std::string& craftType);
    void stopResearch() {}
    [[nodiscard]] double workTime() const { return WORK_TIME; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    // The constructor's steps that need the controller shared.
    virtual void constructed() {}
    [[nodiscard]] virtual bool canRegisterOverlay() { return true; }
    virtual void hideTooltipUI() {}
    void onRemoveOverlay();
    // The active overlay as a hub overlay; null for none or another kind.
    [[nodiscard]] std::shared_ptr<IDavaveBuildingOverlay> activeDavaveOverlay() const;
    // The player's building record's level; 0 without a type record.
    [[nodiscard]] int currentLevel() const;
    // Plays `url` (created at construction).
    static void playSound(const char* url);
    static void createSound(const char* url);
    // Kept until dispose (or the controller's end); the handler should be guarded.
    void keepListening(platform::ListenerHandle handle) { listeners_.emplace_back(std::move(handle)); }

private:
    void onSpecialUpgrade(std::uint32_t id, const r51core::backend::VO::TransportVOPtr& reply);

    std::vector<platform::ScopedListener> listeners_;
};

} // namespace vess::fsm::gameplaycontrollers
