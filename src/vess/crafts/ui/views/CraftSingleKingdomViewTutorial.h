#pragma once

#include <string>

#include "vess/crafts/ui/views/CraftSingleKingdomView.h"

namespace vess::crafts::ui::views {

// The kingdom page of the first crafting tutorial: it takes no taps (the tutorial's steps highlight
// its first location tile). During any tutorial but "qel_car_quest_1" the holder's close button and
// the header go, and the page shows the "generic" title "CRAFTING_WORKSHOP". Its clip is at least
// 0.4 of the application's height.
class CraftSingleKingdomViewTutorial : public CraftSingleKingdomView {
public:
    static constexpr const char* FIRST_CRAFT_TUTORIAL = "qel_car_quest_1";
    static constexpr double MIN_HEIGHT_SHARE = 0.4;

    explicit CraftSingleKingdomViewTutorial(ConstructionKey key, std::string kingdomKey = "");

    [[nodiscard]] std::string getTitle() const override;
    void setParentHolder(const std::shared_ptr<vess::ui::popups::PopupPageHolderView>& holder) override;

protected:
    void scaleView() override;

private:
    [[nodiscard]] static bool duringFirstCraftTutorial();
};

} // namespace vess::crafts::ui::views
