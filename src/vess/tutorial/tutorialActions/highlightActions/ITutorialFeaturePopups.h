#pragma once

#include <functional>
#include <memory>

namespace vess::entities::entityTypes::structures {
class StructureEntity;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The two tutorial pages the world-object highlights open. Their tutorial variants come with the
// conversations; until then the ordinary pages stand in (`ordinary()`), and tests hand in doubles.
class ITutorialFeaturePopups {
public:
    virtual ~ITutorialFeaturePopups() = default;
    // The social meter page of the hub's social building.
    virtual void showSocialMeterPage(entities::entityTypes::structures::StructureEntity& building) = 0;
    // The building's unlock popup; `onClosed` runs once when it leaves its layer.
    virtual void showBuildingUnlockPopup(entities::entityTypes::structures::StructureEntity& building,
                                         std::function<void()> onClosed) = 0;

    // The ordinary pages: the building's own tap view, and the ordinary unlock popup.
    [[nodiscard]] static std::shared_ptr<ITutorialFeaturePopups> ordinary();
    // What the highlights use: the one handed in, else the ordinary pages.
    [[nodiscard]] static ITutorialFeaturePopups& current();
    static void set(std::shared_ptr<ITutorialFeaturePopups> popups);
};

} // namespace vess::tutorial::tutorialActions::highlightActions
