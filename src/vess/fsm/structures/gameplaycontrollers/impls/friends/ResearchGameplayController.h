#pragma once

#include <memory>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers::friends {

// The crafting building on a friend's hub: while the friend has a craft running that may be
// helped, its overlay (in visit mode) offers the help, and the first tap sends
// "socialHelp.helpCraft"; a later tap only switches the overlay off. Its state follows the
// player's own crafting slots.
class ResearchGameplayController
    : public DescribedController<ResearchGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* HELP_CRAFT = "socialHelp.helpCraft";

    explicit ResearchGameplayController(entities::WorldObjectEntity* owner);

    // The building rule; at level 1 and above "idle_forever" is requested. Always true.
    bool applyServerState() override;
    void showClickUI() override;
    void onCraftStateChange();
    [[nodiscard]] const std::shared_ptr<IDavaveBuildingOverlay>& crafterOverlay() const { return overlay_; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;
    // The friend has a longest active craft and it may be helped.
    [[nodiscard]] bool canRegisterOverlay() override;

private:
    void onHelped(const platform::amf::Value& payload);

    std::shared_ptr<IDavaveBuildingOverlay> overlay_;
};

} // namespace vess::fsm::gameplaycontrollers::friends
