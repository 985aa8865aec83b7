#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/EventDispatcher.h"
#include "vess/managers/hog/LSDSceneHelper.h"
#include "vess/managers/hog/triggers/ISpecialObjectHud.h"
#include "vess/managers/hog/triggers/ITrigger.h"

namespace platform {
class DisplayObject;
}
namespace platform::gpu {
class DisplayObject;
}

namespace vess::HOG::controllers {

// The challenge of one module of a special-object scene: the roll, the special objects, the trigger
// that watches them, the marks that bring special objects back after a zoom, and the end of the
// module with its two tutorial waits. The special-scene controller owns one and calls it at the
// steps of a find, a camera move and the module's end; it knows nothing of the tiles or the camera,
// so a module's rules can be played without them.
class LSDModuleChallenge {
public:
    using SceneObject = std::shared_ptr<backend::VO::SceneObjectVO>;
    using ObjectsToFind = std::map<std::string, SceneObject>;
    // How play goes on once the module has ended: true for the next module of the chain.
    using OnModuleEnd = std::function<void(bool nextModule)>;

    static constexpr const char* LSD_SCENE_TUTORIAL = "lsd_scene_tutorial";
    static constexpr const char* LSD_SCENE_END_TUTORIAL = "lsd_scene_end_tutorial";
    static constexpr const char* TRIGGERED = "TRIGGERED";

    // Parses the module record's settings for `kind`, rolls, chooses the special objects among
    // `objectsToFind` (the module's chosen objects by symbol name) and builds the trigger, which
    // marks them on the top HUD; then listens for "trigger_complete" on the scene bus. The roll and
    // the choice draw from the runtime's random source, in that order. `hud`, the module's top HUD
    // (may be null), must outlive the challenge.
    LSDModuleChallenge(std::string kind, std::shared_ptr<backend::VO::SceneVO> sceneVO,
                       const ObjectsToFind& objectsToFind,
                       vess::managers::hog::triggers::ISpecialObjectHud* hud = nullptr);
    ~LSDModuleChallenge();
    LSDModuleChallenge(const LSDModuleChallenge&) = delete;
    LSDModuleChallenge& operator=(const LSDModuleChallenge&) = delete;

    [[nodiscard]] const std::string& lsdType() const { return lsdType_; }
    [[nodiscard]] const vess::managers::hog::LSDSceneHelper& sceneHelper() const { return sceneHelper_; }
    [[nodiscard]] bool makeSpecial() const { return makeSpecial_; }
    // The roll of this module, 1 to 100.
    [[nodiscard]] std::int32_t roll() const { return roll_; }
    [[nodiscard]] std::int32_t numSpecialObjects() const { return numSpecialObjects_; }
    // Null when the roll failed (and in combo modules none is ever entered).
    [[nodiscard]] const std::shared_ptr<vess::managers::hog::triggers::SpecialObjectList>&
    specialObjectsList() const {
        return specialObjectsList_;
    }
    // The limits the timed trigger was given, whole seconds, in the table's order.
    [[nodiscard]] const std::vector<std::int32_t>& limits() const { return limits_; }
    [[nodiscard]] vess::managers::hog::triggers::ITrigger* trigger() const { return trigger_.get(); }
    [[nodiscard]] bool eligibleForNextModule() const { return eligibleForNextModule_; }
    [[nodiscard]] bool isWaitingForTutorial() const { return endTutorial_.active(); }
    [[nodiscard]] bool hasEnded() const { return ended_; }

    // The first special object in the table's order; none without special objects.
    [[nodiscard]] std::optional<std::string> getSpecialObjectName() const;
    // The first tile that `findSlot` answers for a special object, taking them in the table's order.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> findSpecialTileName(
        const std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>& findSlot) const;
    // Whether the found-object animation of `name` is the special one (found or not).
    [[nodiscard]] bool isSpecialObject(const std::string& name) const;

    // The steps of a find before the base's own: the special-object tutorial ends when its special
    // object is found before it triggered (`specialTileFirstName` answers the first name of the
    // special tile, asked only while a tutorial plays), the trigger hears the find, its mark goes.
    void beforeFind(const platform::gpu::DisplayObject& object,
                    const std::function<std::optional<std::string>()>& specialTileFirstName);
    // The step after the base's: the combo trigger learns the best multiplier so far.
    void afterFind(std::int32_t maximumMultiplier);

    // After the base has put the listed objects back: entering a quadrant marks every special object
    // still remaining, so that it is offered again first once the camera is back on the whole scene.
    void markForReoffer(std::int32_t region, const std::function<bool(const std::string&)>& isRemaining);
    // The first marked object, in the order the marks were first set, whose mark it clears; none
    // when no object is marked.
    [[nodiscard]] std::optional<std::string> takeReofferedObject();

    // The module's end: waits for a running special-object tutorial once, then for the end-of-scene
    // tutorial while it is unplayed; then "module_ended" on the scene bus, `onEnd` with whether the
    // challenge was met, and the trigger's dispose. `onEnd` may drop this object.
    void endModule(OnModuleEnd onEnd);

private:
    void roll(const ObjectsToFind& objectsToFind);
    void chooseSpecialObjects(const ObjectsToFind& objectsToFind, std::int32_t count);
    void runEnd();
    // Waits for the tutorial's confirmed save, or for its refusal, which ends the module.
    void listenForTutorialEnd();
    void finish();

    std::string lsdType_;
    std::shared_ptr<backend::VO::SceneVO> sceneVO_;
    vess::managers::hog::LSDSceneHelper sceneHelper_;
    bool makeSpecial_ = false;
    std::int32_t roll_ = 0;
    std::int32_t numSpecialObjects_ = 0;
    std::shared_ptr<vess::managers::hog::triggers::SpecialObjectList> specialObjectsList_;
    vess::managers::hog::triggers::SpecialObjectList specialObjectsUnpinchedList_;
    std::vector<std::int32_t> limits_;
    vess::managers::hog::triggers::ISpecialObjectHud* hud_;
    std::unique_ptr<vess::managers::hog::triggers::ITrigger> trigger_;
    bool eligibleForNextModule_ = false;
    bool blockFinish_ = true;
    bool ended_ = false;
    OnModuleEnd onEnd_;
    platform::ScopedListener triggerComplete_;
    platform::ScopedListener endTutorial_;
    platform::ScopedListener saveFailed_;
    // Tells a call that may have dropped this object that it did.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace vess::HOG::controllers
