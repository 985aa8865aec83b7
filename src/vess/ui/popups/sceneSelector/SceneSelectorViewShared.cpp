/*
 * Turns a selection in the kingdom column into a sheet of scene tiles. onChange sends a locked
 * kingdom to the unlock popup and an unlocked one to buildTiles, which fills the scene list and
 * tile records; showTiles then finds or makes that kingdom's cached sheet. The game is reached
 * through Sources, whose functions may be empty and are tested before each call. Layout starts
 * once onAssetsArrived has found the art, and showTiles does nothing until buildTiles has set a
 * tile list. Callbacks that can come late hold the view weakly.
 */
#include "vess/ui/popups/sceneSelector/SceneSelectorViewShared.h"

#include <algorithm>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIconColumn.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorReadyEvent.h"
#include "vess/ui/tiles/PlaySceneFlippableTile.h"

namespace vess::ui::popups::sceneSelector {

namespace {

std::string scenesText(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "scenes");
}

// A record without a wanted material gives the tile an empty itemKey.
vess::ui::TileCreationData tileOf(const SceneTileRecord& record, ::vess::managers::hog::ISceneFlow* flow) {
    vess::ui::PlaySceneTileData data;
    data.sceneVO = record.sceneVO;
    data.sceneFlow = flow;
    data.itemKey = record.itemKey.value_or("");
    data.showGlow = record.showGlow;
    return vess::ui::PlaySceneFlippableTile::creationData(std::move(data));
}

} // namespace

// The functions look their managers up at each call and capture nothing; sceneFlow alone is read
// once, here, and kept as a plain pointer.
SceneSelectorViewShared::Sources SceneSelectorViewShared::fromGame() {
    using managers::islands::UserIslandManager;
    Sources s;
    s.kingdoms = [] {
        std::vector<Sources::Kingdom> list;
        auto& islands = UserIslandManager::instance();
        for (const auto& island : islands.getIslandTypeArray()) {
            // A null island gets an empty key, which the test below drops.
            const std::string key = island ? backend::VO::textOf(island->key) : std::string();
            // A hidden kingdom is not on offer before its reveal: its unlock would be refused.
            if (key.empty() || key == UserIslandManager::DAVAVE || !islands.canShowIsland(key)) {
                continue;
            }
            list.push_back({island, islands.ifIslandUnlocked(key)});
        }
        return list;
    };
    s.activeIsland = [] { return UserIslandManager::instance().getActiveIsland(); };
    // The selector opens from the HUD (its play button) and from features that ask it for a
    // material: its tiles start scenes where the HUD's do.
    s.sceneFlow = vess::ui::huds::WorldHUD::sceneFlow();
    s.scenesOf = [](const std::string& kingdom) {
        return managers::hog::HogStaticDataManager::instance().getSceneVOsByIsland(kingdom);
    };
    // Two conditions must hold: the scene's own unlock, then that of the structure its location
    // stands on.
    s.isSceneUnlocked = [](const backend::VO::SceneVO& scene) {
        if (!managers::UserUnlocksManager::instance().isUnlocked(2, backend::VO::textOf(scene.name))) {
            return false;
        }
        auto location = managers::hog::HogStaticDataManager::instance().getLocationVO(
            backend::VO::textOf(scene.location));
        // An unknown location counts as locked, and the test comes first so that a null one is not
        // read.
        return location &&
               backend::seams::SeamRegistry::instance()
                   .get<backend::seams::IKingdomScenes>()
                   .isUnlockedByStructureBaseKey(backend::VO::textOf(location->base_structure_key));
    };
    s.unlockRecordKingdoms = [] { return UserIslandManager::instance().getUnlockedIslandKeyList(); };
    s.hasActiveQuests = [](const std::string& kingdom) {
        return !quests::managers::QuestManager::instance()
                    .getActiveUserMacroQuestsForKingdom(kingdom)
                    .empty();
    };
    s.showUnlockPopup = [](const std::string& kingdom) {
        // Closing comes first, so that the unlock popup asked for next is not among those closed.
        r51core::popups::PopupManager::instance().killActivePopups();
        if (const auto& world = UserIslandManager::instance().worldMap()) {
            world->showIslandUnlockPopup(kingdom);
        }
    };
    return s;
}

SceneSelectorViewShared::SceneSelectorViewShared(ConstructionKey key, Sources sources)
    : PopupViewBase(key, false), sources_(std::move(sources)) {
    // Made with the view, so that the popup's setters reach it at once.
    _iconColumn = r51core::assets::WaitingForAssetsSprite::create<IslandScenesIconColumn>();
    // Both handlers capture the bare view; dispose clears these listeners before it disposes the
    // column.
    columnListeners_.push_back(_iconColumn->addEventListener(
        vess::ui::BaseIconColumn::CHANGE_IMMEDIATE, [this](platform::Event&) { onChangeImmediate(); }));
    columnListeners_.push_back(
        _iconColumn->addEventListener(platform::Event::CHANGE, [this](platform::Event&) { onChange(); }));
}

SceneSelectorViewShared::~SceneSelectorViewShared() = default;

void SceneSelectorViewShared::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::sceneSelectorView());
    PopupViewBase::addAssetsRequired();
}

// Null when the art is not held or has no such child. The art owns what is returned, so callers
// use it at once and do not store it.
platform::DisplayObject* SceneSelectorViewShared::part(const char* name) const {
    return art_ ? art_->getChildByName(name).get() : nullptr;
}

void SceneSelectorViewShared::onAssetsArrived() {
    art_ = getClipAsset(datatypes::VessAssetDescriptorEnum::sceneSelectorView(), nullptr, false);
    auto* bg = art_ ? art_->getChildByName("bg_mc").get() : nullptr;
    auto* right = part("right_mc");
    auto* left = part("left_mc");
    // All three parts are needed for the layout. Without them the host popup is told, and the base
    // still hears of the arrival, but no art is shown.
    if (!art_ || !bg || !right || !left) {
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    // A ratio of zero or less counts as 1, which keeps the division below defined.
    const double ratio = scaleRatio > 0 ? scaleRatio : 1;
    // The gap between the bottoms of the background and the right part. With the background ending
    // at 600, the right part at 560 and a ratio of 2, it is 20.
    _tileDelta = ((bg->y() + bg->height()) - (right->y() + right->height())) / ratio;
    addChild(art_);
    // The column stands directly in the art for now; makeIslandScroller takes it over later.
    _iconColumn->setX(left->x());
    _iconColumn->setY(left->y());
    art_->addChild(_iconColumn);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    (void)VessButton::createFromChild(art_.get(), "close_btn", "", std::nullopt, true,
                                      [this, weak](platform::Event&) {
                                          // The lock also keeps the view alive until the handler
                                          // returns, even if closing the popup lets go of it.
                                          if (auto keep = weak.lock()) {
                                              closeParentPopup();
                                          }
                                      });
    if (auto ink =
            std::dynamic_pointer_cast<platform::InteractiveObject>(art_->getChildByName("inkButton"))) {
        auto label = VessButton::convertToButton(ink, "label_tf", scenesText("SCENE_SELECTOR_BTN_LABEL"),
                                                 true, [this, weak](platform::Event&) {
                                                     if (auto keep = weak.lock()) {
                                                         setIsFlipped(!_isFlipped);
                                                     }
                                                 });
        if (label) {
            fitInkLabel(*label, ink->height());
        }
        inkButtonTooltip_ = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
            "TOOLTIP_TEXT_ZEPPELIN_INK", "tooltip");
        setToolTip(ink, inkButtonTooltip_);
    }
    if (auto title = std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("title_tf"))) {
        title->setText(scenesText("SCENE_SELECTOR_TITLE"));
        (void)GameText::shrinkTextSizeToWidth(*title, title->width());
    }
    if (auto desc = std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("desc_tf"))) {
        desc->setText(scenesText("SCENE_SELECTOR_DESC"));
        desc->setMultiline(false);
        (void)GameText::shrinkTextSizeToWidth(*desc, desc->width());
    }
    // Taken from the background before fitHeight can scale it down.
    setSize(bg->width(), bg->height());
    fitHeight();
    std::vector<IslandScenesIconColumn::Kingdom> kingdoms;
    if (sources_.kingdoms) {
        for (const auto& k : sources_.kingdoms()) {
            kingdoms.push_back({k.island, k.unlocked});
        }
    }
    std::weak_ptr<platform::DisplayObject> weakView = weak_from_this();
    // The callback may come late, and a disposed view can still be held by someone, so it checks
    // both the weak reference and isDisposed.
    _iconColumn->populateIsland(kingdoms, sources_.activeIsland ? sources_.activeIsland() : std::nullopt,
                                [this, weakView] {
                                    if (auto keep = weakView.lock(); keep && !isDisposed()) {
                                        makeIslandScroller();
                                    }
                                });
    setIsFlipped(_isFlipped);
    PopupViewBase::onAssetsArrived();
}

// Runs ahead of onChange, to cover the wait for a kingdom with active quests. One whose sheet is
// cached needs no spinner.
void SceneSelectorViewShared::onChangeImmediate() {
    const auto key = _iconColumn->selectedKey();
    if (!key || _cachedSheets.count(*key) != 0 || !art_) {
        return;
    }
    if (sources_.hasActiveQuests && sources_.hasActiveQuests(*key)) {
        showSpinner();
    }
}

void SceneSelectorViewShared::onChange() {
    // A local copy, so the key stays valid while the calls below change the selection or close the
    // popup.
    const auto key = _iconColumn->selectedKey();
    if (!key || isDisposed()) {
        return;
    }
    // The redirect's own selection: that kingdom's sheet is shown already.
    if (hasTileList_ && *key == _refreshedIslandKey) {
        if (auto it = _cachedSheets.find(*key);
            it != _cachedSheets.end() && it->second == _currentTileSheet) {
            return;
        }
    }
    if (!_iconColumn->isUnlocked(*key)) {
        // No sheet will follow for a locked kingdom, so a spinner from onChangeImmediate has to go
        // here.
        removeSpinner();
        if (sources_.showUnlockPopup) {
            // The game's version closes this popup too, so nothing of the view is touched
            // afterwards.
            sources_.showUnlockPopup(*key);
        }
        return;
    }
    buildTiles(*key);
}

// Needs one tile that both glows for the material and has an unlocked scene. The rewards are the
// merged ones, so a transition's material counts as well.
bool SceneSelectorViewShared::rewardsMaterial(const SceneList& scenes) const {
    if (!materialKey) {
        return false;
    }
    for (const auto& record : SceneSelectorTiles::tileListOf(scenes, materialKey)) {
        if (record.showGlow && sources_.isSceneUnlocked && sources_.isSceneUnlocked(*record.sceneVO)) {
            return true;
        }
    }
    return false;
}

// The first build may redirect: if the chosen kingdom A has no unlocked scene with the wanted
// material, and the records list A, B, C with B locked, then A and B are passed over and C is
// taken if it rewards the material. Otherwise A stays.
void SceneSelectorViewShared::buildTiles(const std::string& kingdomKey) {
    _refreshedIslandKey = kingdomKey;
    sceneVOList_ = sources_.scenesOf ? sources_.scenesOf(kingdomKey) : SceneList{};
    if (_isdefaultSelection && materialKey && !rewardsMaterial(sceneVOList_)) {
        const auto others =
            sources_.unlockRecordKingdoms ? sources_.unlockRecordKingdoms() : std::vector<std::string>{};
        for (const auto& other : others) {
            if (other == kingdomKey || !_iconColumn->isUnlocked(other)) {
                continue;
            }
            auto list = sources_.scenesOf ? sources_.scenesOf(other) : SceneList{};
            if (rewardsMaterial(list)) {
                // Cleared before the selection changes, so that the build this sets off cannot
                // redirect again.
                _isdefaultSelection = false;
                // Selecting it announces a change of its own, which builds its tiles.
                _iconColumn->setSelection(other);
                // Repeated here so that the state is the new kingdom's whether or not its change
                // has been handled yet. If the change comes later, onChange finds this sheet
                // already shown and returns.
                _refreshedIslandKey = other;
                sceneVOList_ = std::move(list);
                break;
            }
        }
    }
    // The first build uses up the redirect, even when no other kingdom was found.
    _isdefaultSelection = false;
    tileCreationData_ = SceneSelectorTiles::tileListOf(sceneVOList_, materialKey);
    hasTileList_ = true;
    showTiles(_refreshedIslandKey);
    // Comes after showTiles, so that it is the newly shown sheet whose tiles are turned back.
    setIsFlipped(false);
}

// A new sheet is filled from tileCreationData_, whatever key is passed, so the records must
// already be those of kingdomKey.
void SceneSelectorViewShared::showTiles(const std::string& kingdomKey) {
    if (!hasTileList_ || !art_ || isDisposed()) {
        return;
    }
    auto* right = part("right_mc");
    std::shared_ptr<vess::ui::VTileSheet> sheet;
    if (auto it = _cachedSheets.find(kingdomKey); it != _cachedSheets.end()) {
        sheet = it->second;
    } else {
        // The casts drop fractions: a spacing of 10 at a scaleFactor of 1.25 gives 12.
        sheet = r51core::assets::WaitingForAssetsSprite::create<vess::ui::VTileSheet>(
            COLUMNS, static_cast<int>(H_SPACING * scaleFactor), MAX_ROWS,
            static_cast<int>(V_SPACING * scaleFactor), 0, 0);
        sheet->fillDirection = std::string(vess::ui::ScrollContainer::Y_AXIS);
        sheet->enableSwipeAction(false);
        sheet->setShowPageIndicators(false);
        if (right) {
            sheet->setExplicitWidth(right->width());
            sheet->setExplicitHeight(right->height() + MARGIN * scaleFactor);
            sheet->setX(right->x());
            sheet->setY(right->y());
        }
        _cachedSheets[kingdomKey] = sheet;
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        // The sheet's own handler holds it weakly; a strong reference would keep the sheet alive
        // through itself.
        std::weak_ptr<vess::ui::VTileSheet> weakSheet = sheet;
        // The address is a sound key because _cachedSheets keeps the sheet alive until dispose,
        // which clears this map first.
        sheetListeners_[sheet.get()] =
            sheet->addEventListener(ASSETS_READY_EVENT, [this, weak, weakSheet](platform::Event&) {
                auto self = weak.lock();
                auto s = weakSheet.lock();
                // A sheet that becomes ready while another is shown must not remove that one's
                // spinner or move its bar.
                if (!self || isDisposed() || !s || s != _currentTileSheet) {
                    return;
                }
                removeSpinner();
                repositionScrollBar(s);
            });
    }
    // A filled sheet is not rendered again, so the spinner is removed here instead of on its ready
    // event.
    if (sheet->numItems() == 0) {
        std::vector<vess::ui::TileCreationData> data;
        for (const auto& record : tileCreationData_) {
            data.push_back(tileOf(record, sources_.sceneFlow));
        }
        sheet->render(data);
    } else {
        removeSpinner();
    }
    // The previous sheet is only hidden, so returning to its kingdom finds its tiles in place.
    if (_currentTileSheet && _currentTileSheet != sheet) {
        _currentTileSheet->setVisible(false);
    }
    if (!art_->contains(sheet.get())) {
        art_->addChild(sheet);
    }
    sheet->setVisible(true);
    _currentTileSheet = sheet;
    setupScrollBar(sheet);
    // Dropping the pending call makes several showTiles calls in a row announce readiness once.
    if (readyTimer_ != 0) {
        platform::MainLoop::instance().cancel(readyTimer_);
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    readyTimer_ = platform::MainLoop::instance().callAfter(0, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            // Reset before the event goes out, so that a listener which shows tiles or disposes
            // the view does not cancel a call that is already running.
            readyTimer_ = 0;
            SceneSelectorReadyEvent ready;
            r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
        }
    });
}

// The value is kept even with no sheet to apply it to. Locked tiles are left as they are.
void SceneSelectorViewShared::setIsFlipped(bool value) {
    _isFlipped = value;
    if (!_currentTileSheet) {
        return;
    }
    for (const auto& tile : _currentTileSheet->renderedTiles()) {
        if (auto flippable = std::dynamic_pointer_cast<vess::ui::PlaySceneFlippableTileShared>(tile);
            flippable && !flippable->isSceneLocked()) {
            flippable->setIsFlipped(value);
        }
    }
}

// With a background 600 high at y 0, content of 450 scales it to 0.75. A right part at y 80 with a
// _tileDelta of 20 then becomes 450 - 80 - 20 = 350 high.
void SceneSelectorViewShared::fitHeight() {
    auto* bg = part("bg_mc");
    auto* right = part("right_mc");
    auto* left = part("left_mc");
    if (!bg || !right || !left) {
        return;
    }
    const double content = contentRect().height > 0 ? contentRect().height : bg->height();
    // Dividing out the present scale gives the unscaled height, so repeated layouts do not
    // compound: 450 at 0.75 is 600 again. The small floors prevent division by zero.
    const double own = bg->height() / std::max(0.0001, bg->scaleY());
    bg->setScaleY(std::min(1.0, content / std::max(0.0001, own)));
    right->setHeight(bg->height() - (right->y() - bg->y()) - _tileDelta);
    left->setHeight(bg->height() - (left->y() - bg->y()) - _tileDelta);
    // The scroller's visible window has to follow the left part's new height along with its
    // explicit height.
    if (islandScroller && islandScroller->scrollRect()) {
        auto bounds = islandScroller->viewBounds();
        bounds.height = left->height();
        islandScroller->setExplicitHeight(left->height());
        islandScroller->setViewBounds(bounds);
    }
}

void SceneSelectorViewShared::fitInkLabel(platform::TextField& label, double buttonHeight) {
    // Wrapped at the field's own width first, so the left-anchored box follows the text
    // downwards only; the lines then shrink until they fit the button's face.
    label.setWordWrap(true);
    label.setMultiline(true);
    // A button 100 high at a scaleFactor of 1 leaves the text 73.
    label.setAutoSize("left");
    (void)GameText::shrinkTextSizeToHeight(label, buttonHeight - INK_LABEL_INSET * scaleFactor);
}

// Runs once the column reports in; a later call finds the scroller and returns.
void SceneSelectorViewShared::makeIslandScroller() {
    auto* left = part("left_mc");
    if (islandScroller || !art_ || !left) {
        return;
    }
    islandScroller = r51core::assets::WaitingForAssetsSprite::create<vess::ui::ColumnScrollContainer>(
        vess::ui::ScrollContainer::Y_AXIS);
    islandScroller->setExplicitWidth(_iconColumn->width());
    islandScroller->setExplicitHeight(left->height());
    islandScroller->setX(left->x());
    islandScroller->setY(left->y());
    // The column sits at the scroller's origin now; the scroller stands where the column stood.
    _iconColumn->setX(0);
    _iconColumn->setY(0);
    islandScroller->addChild(_iconColumn);
    art_->addChild(islandScroller);
    setupScrollColumn(islandScroller);
}

void SceneSelectorViewShared::updateLayout() {
    PopupViewBase::updateLayout();
    // Comes before the bars and the spinner, which depend on the heights it sets.
    fitHeight();
    if (_currentTileSheet) {
        repositionScrollBar(_currentTileSheet);
    }
    if (islandScroller) {
        repositionScrollColumn(islandScroller);
    }
    if (_loaderMc) {
        if (auto* right = part("right_mc")) {
            // The spinner goes to the middle of the right part: x 200 and width 600 give 500.
            _loaderMc->setX(right->x() + right->width() / 2);
            _loaderMc->setY(right->y() + right->height() / 2);
        }
    }
}

void SceneSelectorViewShared::showSpinner() {
    auto* right = part("right_mc");
    auto* parent = right ? right->parent() : nullptr;
    // One spinner at a time; a second request keeps the first.
    if (_loaderMc || !parent) {
        return;
    }
    _loaderMc = vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*parent, 1, true, right);
}

void SceneSelectorViewShared::removeSpinner() {
    if (_loaderMc) {
        vess::ui::overlays::WorldLoadingScreen::removeLoader(_loaderMc);
        _loaderMc.reset();
    }
}

void SceneSelectorViewShared::dispose() {
    if (isDisposed()) {
        return;
    }
    // The pending ready event is cancelled first, so it cannot be sent for a view being torn down.
    if (readyTimer_ != 0) {
        platform::MainLoop::instance().cancel(readyTimer_);
        readyTimer_ = 0;
    }
    removeSpinner();
    // Listeners go before the sheets and the column, so that nothing those send while being
    // disposed comes back to this view.
    columnListeners_.clear();
    sheetListeners_.clear();
    for (auto& [key, sheet] : _cachedSheets) {
        sheet->dispose();
    }
    _cachedSheets.clear();
    _currentTileSheet.reset();
    if (islandScroller) {
        islandScroller->dispose();
    }
    if (_iconColumn) {
        _iconColumn->dispose();
    }
    PopupViewBase::dispose();
    // Released after the base has finished, so part() can still find the art during its teardown.
    art_.reset();
}

} // namespace vess::ui::popups::sceneSelector
