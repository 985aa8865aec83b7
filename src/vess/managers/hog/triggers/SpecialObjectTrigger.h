#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/managers/hog/triggers/ISpecialObjectHud.h"
#include "vess/managers/hog/triggers/ITrigger.h"

namespace vess::managers::hog::triggers {

// Keyword scenes: complete once every special object is found, in any order.
class SpecialObjectTrigger : public ITrigger {
public:
    // Marks every object of the list special on the top HUD, without a limit. `hud` (may be null:
    // nothing shows the marks) must outlive the trigger.
    SpecialObjectTrigger(ISpecialObjectHud* hud, std::int32_t objCount,
                         std::shared_ptr<SpecialObjectList> specialObjectsList);

    void onObjectSelected(const platform::gpu::DisplayObject& object) override;
    void triggerComplete() override;
    void dispose() override {}

protected:
    // Sets a waiting special object to found and tells the HUD; true when it was one.
    bool markFound(const std::string& name);
    [[nodiscard]] bool noneLeft() const;

    ISpecialObjectHud* hud_;
    std::shared_ptr<SpecialObjectList> specialObjectsList_;
    std::int32_t objCount_;
};

} // namespace vess::managers::hog::triggers
