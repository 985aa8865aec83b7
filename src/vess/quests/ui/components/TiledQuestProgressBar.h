#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui {
class HTileSheet;
}

namespace vess::quests::ui::components {

// The footer of a chain's description: a swipeable row of the chain's quest tiles on the left
// panel, a picture of what the chain unlocks on the right panel, and a collect button. A base: the
// tier-4 and revisit bars say how many tiles of which kind, which one is current, and the picture.
class TiledQuestProgressBar : public vess::ui::UIComponentSprite {
public:
    static constexpr int MAX_COLUMNS = 100;
    static constexpr double GAP = 5;
    static constexpr double TOP_PADDING = 15;
    static constexpr const char* COLLECT_TEXT_KEY = "KINGDOM_REVISIT_COLLECT";

    explicit TiledQuestProgressBar(ConstructionKey key);

    // Where a row of `questCount` tiles on a sheet `sheetWidth` wide scrolls so that the tile at
    // `index` shows: 0 for the first, the end (never beyond it) near the end, else that tile centred.
    // `renderedTiles` tiles of which the first is `firstTileWidth` wide are on the sheet.
    [[nodiscard]] static double scrollPosFor(int index, int questCount, double sheetWidth, int renderedTiles,
                                             double firstTileWidth, double uiScale);

    [[nodiscard]] double getBGWidth() const;
    [[nodiscard]] double getBGHeight() const;
    [[nodiscard]] const std::shared_ptr<vess::ui::HTileSheet>& currentTileSheet() const {
        return _currentTileSheet;
    }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& bg() const { return _bg; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& collectBtn() const { return _collectBtn; }
    [[nodiscard]] int questCount() const { return _questCount; }

    void dispose() override;

protected:
    void onAssetsArrived() override;
    void addAssetsRequired() override;
    virtual void populateUI();
    virtual void loadUnlockItemImage() {}
    virtual void getQuestData() {}
    virtual void onUnlockItemImageLoaded(const std::shared_ptr<platform::DisplayObject>& picture);
    virtual void initTiles();
    virtual void showTiles();
    [[nodiscard]] virtual int getCurrentQuestIndex() const { return 0; }
    virtual void resetTiles();
    [[nodiscard]] virtual std::vector<vess::ui::TileCreationData> getQuestDescTileData();
    virtual void createTileSheet();
    virtual void setScrollPos(int index);
    // Writes the title on one line, smaller when it would run past the authored box.
    void setTitleText(const std::string& text);

    std::shared_ptr<platform::MovieClip> _bg;
    std::shared_ptr<platform::DisplayObjectContainer> _leftBG;
    std::shared_ptr<platform::DisplayObjectContainer> _rightBG;
    std::shared_ptr<platform::Sprite> _collectBtn;
    std::shared_ptr<r51core::ui::CustomTextField> _title;
    std::shared_ptr<vess::ui::HTileSheet> _currentTileSheet;
    std::vector<vess::ui::TileCreationData> _tileCreationData;
    vess::ui::TileCreationData::TileClass _tileClass;
    int _questCount = 0;

private:
    double titleWidth_ = 0;
};

} // namespace vess::quests::ui::components
