#pragma once

#include <memory>
#include <string>

#include "vess/crafts/ui/views/DetailsViewBase.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace platform {
class Bitmap;
class MovieClip;
} // namespace platform

namespace vess::crafts::ui::views {

// A recipe's details page, where a craft starts: the ingredient tiles, the output tile, "Craft"
// followed by what is made, and the recipe's rewards. The output tile starts the craft with the
// ingredients, or at once with the gems of whatever is missing; a start that succeeds plays the
// fill animation, each ingredient's picture flying into the output tile under a ripple.
//
// The workshop gives it a `PopupViewData` whose type is the craft type and whose data holds the
// recipe. A page opened straight into the workshop gets a back entry: the recipe's kingdom page
// when that kingdom is unlocked, else the workshop's kingdom page.
class CraftDetailsView : public DetailsViewBase {
public:
    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;

    // The ripple's size in points at UI scale 1.
    static constexpr double RIPPLE_ANIM_WIDTH = 182.55;
    static constexpr double RIPPLE_ANIM_HEIGHT = 156.2;
    static constexpr const char* DESCRIPTION_KEY = "CRAFT_RECIPE_DESC";
    static constexpr const char* START_CRAFT_DONE = "start_craft_done";
    static constexpr const char* QUENNA_BASKET_TUTORIAL = "qel_kingdom_quest_2";

    // A page made with its recipe builds its row at once.
    explicit CraftDetailsView(ConstructionKey key, std::string craftType = "", Recipe recipe = nullptr);

    [[nodiscard]] const Recipe& recipe() const { return craftRecipeBaseVO_; }
    void setParentHolder(const std::shared_ptr<vess::ui::popups::PopupPageHolderView>& holder) override;
    [[nodiscard]] std::string getTitle() const override;
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& rippleEffect() const { return rippleEffect_; }
    // The pictures in flight, and all that have started, for tests.
    [[nodiscard]] int thumbsInFlight() const { return thumbsInFlight_; }
    [[nodiscard]] int thumbsFlown() const { return thumbsFlown_; }
    // How often the ripple started.
    [[nodiscard]] int ripplesPlayed() const { return ripplesPlayed_; }

    void dispose() override;

protected:
    void refresh() override;
    void addAssetsRequired() override;
    void onAssetsArrived() override;

    [[nodiscard]] virtual bool isCharacterPage() const;
    // The output tile of this page's recipe, made once.
    [[nodiscard]] virtual std::shared_ptr<tiles::CraftOutputTile> makeOutputTile();
    void refreshOutputTile() override;
    void setRequirements(const std::optional<ItemAmount::List>& requirements) override;
    void createRewardsFooter() override;
    void applyRewards();
    void refreshCount() override;
    [[nodiscard]] std::string getActiveCraftRecipeKey() const override;
    [[nodiscard]] std::optional<std::string> islandKey() const override;
    [[nodiscard]] std::optional<ItemAmount::List> getRequirements() const override;
    void showFillAnimation(int index) override;

    bool onStartCraft();
    bool onStartCraftInstant();
    void onCloseCraft();
    void onFailCraft();
    virtual void onCraftSuccess();
    void onServerBusy();
    void refreshOutput();
    void hideThumb(const std::shared_ptr<platform::Bitmap>& thumb, int index);
    void validateHistory();
    void setDescriptionFromRecipe();

    Recipe craftRecipeBaseVO_;
    std::shared_ptr<platform::MovieClip> rippleEffect_;

private:
    int thumbsInFlight_ = 0;
    int thumbsFlown_ = 0;
    int ripplesPlayed_ = 0;
};

} // namespace vess::crafts::ui::views
