#pragma once

#include <string>

#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/controllers/LSDModuleChallenge.h"

namespace platform {
class DisplayObject;
}

namespace vess::HOG::controllers {

// The gameplay controller of the special-object kinds ("lsd_keyword", "lsd_timed",
// "lsd_combo_trigger"): the base's play, with the module's challenge (the roll, the special objects,
// the trigger) set up before the base fills the first tiles. Special objects get the special found
// animation and come back first after the camera leaves a quadrant; a met challenge plays the next
// module of the chain, an unmet one ends the scene.
class LSDGamePlayController : public HogBaseGamePlayController {
public:
    // Construct through `create`. The challenge reads the running module's record.
    LSDGamePlayController(std::string kind, ObjectMap objects);
    LSDGamePlayController(std::string kind, ObjectMap objects, managers::HogModuleParts parts);

    // The title of the first special object; "" without one.
    [[nodiscard]] std::string getSpecialObjectName() const override;
    // The first tile of the object list that shows a special object; null when none does.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> findSpecialTileName() const;
    [[nodiscard]] const LSDModuleChallenge& challenge() const { return challenge_; }

protected:
    [[nodiscard]] std::string getRandomObjectInFullRegion() override;
    void onHiddenObjectSelected(platform::Event& event) override;
    void initFoundAnimator(const DisplayObjectPtr& object, std::int32_t foundCount) override;
    void endModule() override;
    void prepareDataForCulling(std::int32_t region) override;

private:
    [[nodiscard]] bool isRemaining(const std::string& name) const;

    LSDModuleChallenge challenge_;
};

} // namespace vess::HOG::controllers
