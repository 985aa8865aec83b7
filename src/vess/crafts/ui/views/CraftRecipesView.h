#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/crafts/ui/CraftBaseView.h"
#include "vess/ui/base/TileCreationData.h"

namespace platform {
class Sprite;
}
namespace vess::ui {
class TileSheet;
}

namespace vess::crafts::ui::views {

// The base of the workshop's recipe-list pages: a layout clip fitted into the page (never
// enlarged), and rows of tiles that are brought up to date once on the frame after any number of
// slot changes. A row is rendered again only when its number of tiles changes.
class CraftRecipesView : public CraftBaseView {
public:
    static constexpr const char* TITLE_KEY = "CRAFTING_WORKSHOP";
    static constexpr int MAX_COLUMNS = 20;

    // No descriptor: no layout clip.
    CraftRecipesView(ConstructionKey key, std::string kingdomKey = "",
                     r51core::assets::AssetDescriptorPtr layoutDescriptor = nullptr);

    [[nodiscard]] const std::string& kingdomKey() const { return kingdomKey_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& layoutClip() const { return layoutClip_; }
    // Refreshes run so far (each brings every row up to date), for tests.
    [[nodiscard]] int refreshCount() const { return refreshCount_; }
    // Rows rendered so far, for tests.
    [[nodiscard]] int renderCount() const { return renderCount_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void onStage() override;
    void onStageLost() override;
    void updateLayout() override;

    virtual void initTileSheets() {}
    virtual void refreshTiles() {}
    virtual void addGlobalListeners();
    virtual void removeGlobalListeners();
    virtual void onCraftUpdate(platform::Event& event);
    // Recomputed records in, the row rendered again only when their number differs from its tiles.
    void updateSheet(const std::shared_ptr<vess::ui::TileSheet>& sheet,
                     const std::vector<vess::ui::TileCreationData>& tileData, bool reverse,
                     std::function<void()> onComplete = nullptr);
    void showTilesFor(const std::shared_ptr<vess::ui::TileSheet>& sheet,
                      const std::vector<vess::ui::TileCreationData>& tileData, bool reverse,
                      std::function<void()> onComplete = nullptr);
    [[nodiscard]] virtual std::shared_ptr<vess::ui::TileSheet> createTileSheet();
    virtual void scaleView();
    // Runs the refresh now when the page is on the stage, its rows are built and it is not disposed.
    void refreshNow();

    std::string kingdomKey_;
    r51core::assets::AssetDescriptorPtr layoutDescriptor_;
    std::shared_ptr<platform::Sprite> layoutClip_;
    // The clip's height at scale 1, as the last fit measured it.
    double layoutHeight_ = 0;

private:
    platform::ScopedListener slotUpdate_;
    // The rows exist once the assets are in.
    bool sheetsReady_ = false;
    int refreshCount_ = 0;
    int renderCount_ = 0;
};

} // namespace vess::crafts::ui::views
