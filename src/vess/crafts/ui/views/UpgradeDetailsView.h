#pragma once

#include <memory>
#include <string>

#include "vess/crafts/ui/views/DetailsViewBase.h"

namespace backend::VO {
class StructureBaseTypeVO;
class StructureTypeVO;
} // namespace backend::VO
namespace backend::seams {
class IStructureEntity;
}

namespace vess::crafts::ui::views {

// A building's upgrade page: the upgrade's ingredients, an output tile with the next level's
// picture and the level out of the maximum, "Upgrade level N to level N + 1", the banner of the
// energy its scenes will cost less, and the upgrade's rewards. Upgrading closes the workshop, goes
// to the building's kingdom when another is shown, and asks the server; gems make up what is
// missing.
//
// The page data's type is the building's base key and its data the base type; a request that
// names only the key (the building's own upgrade action) finds the base type by it.
class UpgradeDetailsView : public DetailsViewBase {
public:
    static constexpr const char* ENERGY_LABEL_KEY = "UPGRADE_DIS_ENERGY_LABEL";
    static constexpr const char* ENERGY_TITLE_KEY = "SCENE_DIS_LABEL";

    explicit UpgradeDetailsView(ConstructionKey key);

    // The holder's title bar shows nothing for this page.
    [[nodiscard]] std::string getTitle() const override { return {}; }
    [[nodiscard]] const std::shared_ptr<backend::VO::StructureBaseTypeVO>& structureBaseTypeVO() const {
        return structureBaseTypeVO_;
    }
    [[nodiscard]] const std::shared_ptr<backend::VO::StructureTypeVO>& structureTypeVO() const {
        return structureTypeVO_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& energyDiscountBanner() const {
        return energyDiscountBanner_;
    }

    void dispose() override;

protected:
    void refresh() override;
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    [[nodiscard]] platform::Rectangle rowBand(const platform::Rectangle& band) const override;

    void refreshOutputTile() override;
    void setRequirements(const std::optional<ItemAmount::List>& requirements) override;
    void createRewardsFooter() override;
    void applyRewards();
    void writeBanner();
    void refreshCount() override;
    [[nodiscard]] std::string getActiveCraftRecipeKey() const override;
    [[nodiscard]] std::optional<std::string> islandKey() const override;
    [[nodiscard]] std::optional<ItemAmount::List> getRequirements() const override;

    // Answers whether an upgrade was asked for (at once or after the switch).
    bool onUpgrade();
    // After the server's upgrade: every popup closes.
    static void onStructureUpgrade();

private:
    void onFundsPopupClosed();

    std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO_;
    std::shared_ptr<backend::seams::IStructureEntity> structureEntity_;
    std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO_;
    std::shared_ptr<platform::Sprite> energyDiscountBanner_;
    std::shared_ptr<r51core::ui::CustomTextField> bannerCount_, bannerLabel_, bannerTitle_;
    double bannerTitleWidth_ = 0;
};

} // namespace vess::crafts::ui::views
