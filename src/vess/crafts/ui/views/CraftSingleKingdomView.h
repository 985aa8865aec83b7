#pragma once

#include <memory>
#include <string>

#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"

namespace r51core::ui {
class CustomTextField;
}

namespace vess::crafts::ui::views {

// The kingdom page the workshop opens for "craft_kingdom_items_view": the rows stand in the layout
// clip "craftKingdomView" ("locationHolder_mc", "characterHolder_mc", "upgradeHolder_mc"), under
// the titles of its "location_tf", "characters_tf" and "upgrades_tf".
class CraftSingleKingdomView : public CraftSingleKingdomViewShared {
public:
    static constexpr const char* LOCATION_TITLE_KEY = "LOCATION_ITEMS_HEADER";
    static constexpr const char* CHARACTER_TITLE_KEY = "CHARACTER_ITEM_HEADER";
    static constexpr const char* UPGRADE_TITLE_KEY = "UPGRADE_HEADER";

    explicit CraftSingleKingdomView(ConstructionKey key, std::string kingdomKey = "");

    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& locationTitle() const {
        return locationTf_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& characterTitle() const {
        return charactersTf_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& upgradeTitle() const {
        return upgradesTf_;
    }

    void dispose() override;

protected:
    void createHolders() override;

private:
    std::shared_ptr<r51core::ui::CustomTextField> locationTf_;
    std::shared_ptr<r51core::ui::CustomTextField> charactersTf_;
    std::shared_ptr<r51core::ui::CustomTextField> upgradesTf_;
};

} // namespace vess::crafts::ui::views
