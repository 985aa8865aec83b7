#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorTiles.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class MovieClip;
class Sprite;
class TextField;
} // namespace platform
namespace vess::ui {
class ScrollContainer;
class VTileSheet;
} // namespace vess::ui
namespace vess::managers::hog {
class ISceneFlow;
}

namespace vess::ui::popups::sceneSelector {

class IslandScenesIconColumn;

// The scene selector's view: the kingdom column on the left, the selected kingdom's sheet of
// play-scene tiles on the right (built once per kingdom and kept while the popup lives), the ink
// button that flips the unlocked tiles to their rewards, and the material redirect of the first
// scene list. Four scroll-bar hooks, empty here, are for the device variant.
class SceneSelectorViewShared : public PopupViewBase {
public:
    using SceneList = SceneSelectorTiles::SceneList;

    static constexpr int COLUMNS = 3;
    static constexpr int MAX_ROWS = 100;
    static constexpr double H_SPACING = 10;
    static constexpr double V_SPACING = 20;
    static constexpr double MARGIN = 20;
    // The ink button's label fits the button's height less this, in u.
    static constexpr double INK_LABEL_INSET = 27;

    // What the view reads of the game and does to it.
    struct Sources {
        struct Kingdom {
            std::shared_ptr<backend::VO::IslandTypeVO> island;
            bool unlocked = false;
        };
        // The player's islands in the island list's order, the hub left out.
        std::function<std::vector<Kingdom>()> kingdoms;
        std::function<std::optional<std::string>()> activeIsland;
        // The kingdom's scenes by `global_order`.
        std::function<SceneList(const std::string&)> scenesOf;
        // Unlocked for the player, its location too.
        std::function<bool(const backend::VO::SceneVO&)> isSceneUnlocked;
        // The kingdoms of the player's island unlock records, in their order.
        std::function<std::vector<std::string>()> unlockRecordKingdoms;
        std::function<bool(const std::string&)> hasActiveQuests;
        // Closes every active popup (the selector with them) and asks for the kingdom's unlock popup.
        std::function<void(const std::string&)> showUnlockPopup;
        // What the tiles' Play starts; none: the tiles only show. It outlives the view.
        ::vess::managers::hog::ISceneFlow* sceneFlow = nullptr;
    };
    [[nodiscard]] static Sources fromGame();

    SceneSelectorViewShared(ConstructionKey key, Sources sources = fromGame());
    ~SceneSelectorViewShared() override;

    [[nodiscard]] const std::shared_ptr<IslandScenesIconColumn>& islandIconColumn() const {
        return _iconColumn;
    }
    void showTiles(const std::string& kingdomKey);
    [[nodiscard]] const std::shared_ptr<vess::ui::VTileSheet>& currentTileSheet() const {
        return _currentTileSheet;
    }
    [[nodiscard]] bool isFlipped() const { return _isFlipped; }
    void setIsFlipped(bool value);
    [[nodiscard]] const std::string& refreshedIslandKey() const { return _refreshedIslandKey; }
    void setRefreshedIslandKey(const std::string& key) { _refreshedIslandKey = key; }
    [[nodiscard]] const std::vector<SceneTileRecord>& tileCreationData() const { return tileCreationData_; }
    [[nodiscard]] const SceneList& sceneVOList() const { return sceneVOList_; }
    [[nodiscard]] bool spinnerShown() const { return _loaderMc != nullptr; }
    [[nodiscard]] std::size_t cachedSheets() const { return _cachedSheets.size(); }
    // The ink button's tooltip text, asked of the tooltip registry when the button was made.
    [[nodiscard]] const std::string& inkButtonTooltip() const { return inkButtonTooltip_; }

    std::optional<std::string> materialKey;
    // Holds the kingdom column once every icon's art is in; none before.
    std::shared_ptr<vess::ui::ScrollContainer> islandScroller;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

    virtual void setupScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>&) {}
    virtual void repositionScrollBar(const std::shared_ptr<vess::ui::ScrollContainer>&) {}
    virtual void setupScrollColumn(const std::shared_ptr<vess::ui::ScrollContainer>&) {}
    virtual void repositionScrollColumn(const std::shared_ptr<vess::ui::ScrollContainer>&) {}

    std::shared_ptr<platform::MovieClip> art_;

private:
    void onChangeImmediate();
    void onChange();
    void buildTiles(const std::string& kingdomKey);
    [[nodiscard]] bool rewardsMaterial(const SceneList& scenes) const;
    void fitHeight();
    void fitInkLabel(platform::TextField& label, double buttonHeight);
    void makeIslandScroller();
    void removeSpinner();
    void showSpinner();
    [[nodiscard]] platform::DisplayObject* part(const char* name) const;

    Sources sources_;
    bool _isdefaultSelection = true;
    std::shared_ptr<IslandScenesIconColumn> _iconColumn;
    std::map<std::string, std::shared_ptr<vess::ui::VTileSheet>> _cachedSheets;
    std::shared_ptr<vess::ui::VTileSheet> _currentTileSheet;
    std::vector<SceneTileRecord> tileCreationData_;
    SceneList sceneVOList_;
    std::string _refreshedIslandKey;
    bool _isFlipped = false;
    bool hasTileList_ = false;
    double _tileDelta = 0;
    std::string inkButtonTooltip_;
    std::shared_ptr<platform::DisplayObject> _loaderMc;
    std::vector<platform::ScopedListener> columnListeners_;
    std::map<const void*, platform::ScopedListener> sheetListeners_;
    platform::MainLoop::TaskId readyTimer_ = 0;
};

} // namespace vess::ui::popups::sceneSelector
