/*
 * Builds and runs a page that presents one scene: its texts, a play button with the energy cost, a
 * picture, a strip of rewards and mastery stars. `onAssetsArrived` works in a fixed order, because
 * the number of rewards decides the gap with which the tile sheet is created, and the sheet must
 * exist before its tiles are rendered. The sheet's callback requests a layout, where
 * `updateLayout` places the strip and, for one kind of scene, a divider. Missing parts of the art
 * are passed over, while missing art or a missing scene stops the build. Play and close leave
 * through callbacks set at construction.
 */
#include "vess/ui/popups/views/SceneIntroView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/SceneEnergyCost.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/tiles/HogSceneRewardTile.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneIntroView>(SceneIntroView::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

// A null parent, a missing child and a child of another type all give null, so lookups can be
// nested, as for "bar_mc" inside "rewards_mc", with one test at the end.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}
} // namespace

// Without a close callback, closing kills all popups, so `close_` starts out callable either way.
SceneIntroView::SceneIntroView(ConstructionKey key, Scene sceneVO, std::function<void()> playCB,
                               std::function<void()> close)
    // The art brings its own close button.
    : PopupViewBase(key, false), sceneVO_(std::move(sceneVO)), playCB_(std::move(playCB)),
      close_(close ? std::move(close)
                   : std::function<void()>([] { r51core::popups::PopupManager::instance().killAll(); })) {
    // A null scene is accepted here; `onAssetsArrived` then reports the art as incomplete instead
    // of building the page.
    if (sceneVO_) {
        rewards_ = sceneVO_->material_rewards;
    }
}

// Spreads the tiles of one page evenly: n tiles have n + 1 gaps, both ends included. A bar of 500
// with three tiles of 100 gives (500 - 300) / 4 = 50. With no tiles the gap is the whole bar, and
// tiles wider than the bar in total make it negative.
double SceneIntroView::rewardGap(double barWidth, std::size_t tiles, double tileWidth) {
    const double n = static_cast<double>(std::min<std::size_t>(NUM_ROW_VISIBLE_TILES * NUM_ROWS, tiles));
    return (barWidth - n * tileWidth) / (n + 1);
}

void SceneIntroView::logMissing(const char* what) const {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object SceneIntroView]",
                               std::string("the intro art has no \"") + what + "\"", "onAssetsArrived");
}

// The divider is requested up front although only an "lsd_timed" scene uses it, because
// `updateLayout` fetches it directly.
void SceneIntroView::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::SceneIntroBackground());
    addAssetToDownload(VessAssetDescriptorEnum::sceneRewardDivider());
    PopupViewBase::addAssetsRequired();
}

void SceneIntroView::onAssetsArrived() {
    _sceneIntroAssets = getClipAsset(VessAssetDescriptorEnum::SceneIntroBackground(), nullptr, false);
    // On this path `_rewardTileSheet` stays null, which makes `updateLayout` stop after its base
    // step.
    if (!_sceneIntroAssets || !sceneVO_) {
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    auto* art = _sceneIntroAssets.get();
    // Frames count from 1. The clip is held on the first one before its children are looked up by
    // name.
    art->gotoAndStop(1);
    addChild(_sceneIntroAssets);
    const auto& texts = r51core::managers::I18nManager::instance();

    // 1. Texts.
    titleTf_ = GameText::createFromChild(art, "title");
    setTitle(sceneVO_->title());
    _sceneIntroTf = art->getChildByName("info");
    // Hidden because the intro text goes into "info2" instead.
    if (_sceneIntroTf) {
        _sceneIntroTf->setVisible(false);
    }
    if (auto info2 = GameText::createFromChild(art, "info2",
                                               texts.getTextByKeyAndGroup("SCENE_INTRO_TEXT", "scenes"))) {
        (void)info2;
    } else {
        logMissing("info2");
    }

    // 2. Play, taken as one clickable unit with its label and its energy figure.
    _playBtn = part<platform::Sprite>(art, "playBtn");
    if (_playBtn) {
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        auto label = part<platform::TextField>(_playBtn.get(), "btn_text");
        // Read before the conversion puts the translated text in, since this is the room the art
        // gives the label. Without a label it is 0, which skips the shrink.
        const double labelWidth = label ? label->width() : 0;
        auto fitted =
            VessButton::convertToButton(_playBtn, label ? "btn_text" : "", texts.getGenericText("PLAY"), true,
                                        [this, weak](platform::Event&) {
                                            if (auto self = weak.lock(); self && !isDisposed()) {
                                                onPlayClicked();
                                            }
                                        });
        if (fitted && labelWidth > 0) {
            (void)GameText::shrinkTextSizeToWidth(*fitted, labelWidth);
        }
        const auto cost = managers::hog::SceneEnergyCost::of(*sceneVO_);
        if (!GameText::createFromChild(_playBtn.get(), "gold_number", std::to_string(cost))) {
            logMissing("gold_number");
        }
    } else {
        logMissing("playBtn");
    }

    // 3, 4.
    configureCloseBtn();
    addSceneImage();

    // 5 to 8: the reward strip.
    getRewardTileData();
    _rewardsTileHolder = part<platform::DisplayObjectContainer>(
        part<platform::DisplayObjectContainer>(art, "rewards_mc").get(), "bar_mc");
    // Divides the scale out to get the width in the holder's own coordinates, in which its child
    // sheet is laid out: 600 at scale 1.5 gives 400. The lower bound keeps a scale of 0 from
    // dividing by zero.
    const double barWidth =
        _rewardsTileHolder ? _rewardsTileHolder->width() / std::max(_rewardsTileHolder->scaleX(), 1e-9) : 0;
    gap_ = rewardGap(barWidth, _tileData.size(), DEFAULT_TILE_WIDTH * scaleFactor);
    // The sheet takes the gap cut to a whole number, so 12.7 goes in as 12; the divider's step in
    // `updateLayout` uses the same cut.
    _rewardTileSheet = r51core::assets::WaitingForAssetsSprite::create<HTileSheet>(
        NUM_ROW_VISIBLE_TILES, static_cast<int>(gap_), NUM_ROWS, 0, 1, 0);
    _rewardTileSheet->setShowPageIndicators(false);
    // The sheet starts one gap in from the left, so that gap comes off its width. With no rewards
    // the gap equals the bar and the width is 0.
    _rewardTileSheet->setExplicitWidth(std::max(0.0, barWidth - gap_));
    _rewardTileSheet->enableSwipeAction();
    _rewardTileSheet->setX(gap_);
    if (_rewardsTileHolder) {
        _rewardsTileHolder->addChild(_rewardTileSheet);
    } else {
        logMissing("rewards_mc.bar_mc");
    }
    addRewardTiles();

    // 9. Stars: the whole mastery levels reached.
    const double mastery = managers::hog::HogMasteryManager::instance().getSceneMasteryLevel(
        backend::VO::textOf(sceneVO_->name));
    // A mastery of 2.8 gives 2: "star1" and "star2" show, "star3" to "star5" are hidden. A star or
    // header that the art lacks is skipped without a log entry.
    const int stars = static_cast<int>(std::floor(mastery));
    auto header = part<platform::DisplayObjectContainer>(art, "header");
    for (int n = 1; n <= 5; ++n) {
        if (auto star = header ? header->getChildByName("star" + std::to_string(n)) : nullptr) {
            star->setVisible(n <= stars);
        }
    }

    setSize(_sceneIntroAssets->width(), _sceneIntroAssets->height());
    // 10.
    PopupViewBase::onAssetsArrived();
    invalidate();
}

void SceneIntroView::configureCloseBtn() {
    auto art = part<platform::Sprite>(_sceneIntroAssets.get(), "closeBtn");
    if (!art) {
        logMissing("closeBtn");
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    closeButton_ = r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
        [this, weak] {
            if (auto self = weak.lock(); self && close_) {
                // `self` keeps the view alive and the copy keeps the function whole if the
                // callback takes the popup down while it runs.
                auto close = close_;
                close();
            }
        },
        art);
}

void SceneIntroView::addSceneImage() {
    auto preview = part<platform::DisplayObjectContainer>(_sceneIntroAssets.get(), "preview_mc");
    _thumbHolder = part<platform::DisplayObjectContainer>(preview.get(), "imageHolder_mc");
    if (!_thumbHolder) {
        logMissing("preview_mc.imageHolder_mc");
        return;
    }
    // The holder's width includes its scale, but the picture goes inside it, so the scale is
    // divided out below: 150 at 0.5 asks for 300. A scale of 0 is taken as 1 to avoid a division
    // by zero.
    const double sx = _thumbHolder->scaleX() != 0 ? _thumbHolder->scaleX() : 1;
    const double sy = _thumbHolder->scaleY() != 0 ? _thumbHolder->scaleY() : 1;
    // Covers the holder, its proportions kept; a failed picture leaves it empty (the loader logs it).
    (void)managers::util::LoadImageUtil::loadImage(sceneVO_->thumb_url_info(), nullptr, _thumbHolder,
                                                   _thumbHolder->width() / sx, _thumbHolder->height() / sy);
}

// Appends one entry per reward, a factory for the tile and its data; the sheet receives these and
// not finished tiles. `firstLayer` is stored in the data, where `updateLayout` looks for it. Null
// rewards are skipped, so an entry's index can be lower than the reward's index in the scene.
void SceneIntroView::addRewardsOf(const backend::VO::SceneVO& scene, bool firstLayer) {
    for (const auto& reward : scene.material_rewards) {
        if (!reward) {
            continue;
        }
        _tileData.emplace_back(
            []() -> std::shared_ptr<ITile> {
                return r51core::assets::WaitingForAssetsSprite::create<HogSceneRewardTile>();
            },
            HogSceneRewardTile::tileData(*reward, firstLayer));
    }
}

void SceneIntroView::getRewardTileData() {
    // Cleared first so a repeated call does not double the strip. The next line dereferences the
    // scene, so this may run only after the null test in `onAssetsArrived`.
    _tileData.clear();
    addRewardsOf(*sceneVO_, true);
}

void SceneIntroView::addRewardTiles() {
    if (!_rewardTileSheet) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    _rewardTileSheet->render(_tileData, std::nullopt, [this, weak](TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    });
}

void SceneIntroView::updateLayout() {
    PopupViewBase::updateLayout();
    if (!_rewardTileSheet) {
        return;
    }
    _rewardTileSheet->setY(10 * scaleFactor);
    if (!sceneVO_ || backend::VO::textOf(sceneVO_->kind) != "lsd_timed") {
        return;
    }
    // The divider marks where the second layer's rewards begin, half a gap before its first tile.
    std::size_t firstSecond = _tileData.size();
    // `firstSecond` starts at the size, which stands for "none found". A flag that is missing or
    // not a boolean counts as first layer; an explicit false ends the search.
    for (std::size_t i = 0; i < _tileData.size(); ++i) {
        const auto flag = _tileData[i].data.get(HogSceneRewardTile::FIRST_LAYER_KEY);
        if (flag.isBoolean() && !flag.asBool()) {
            firstSecond = i;
            break;
        }
    }
    if (firstSecond == _tileData.size()) {
        return;
    }
    // Layouts can repeat, so the divider is fetched once and later only moved. After a failed
    // fetch it stays null, and the next layout tries and logs again.
    if (!divider_) {
        divider_ = getClipAsset(VessAssetDescriptorEnum::sceneRewardDivider(), nullptr, false);
        if (!divider_) {
            logMissing("divider");
            return;
        }
        // It goes into the sheet's own container, so its x is counted in the same coordinates as
        // the tiles.
        if (auto container = _rewardTileSheet->container()) {
            container->addChild(divider_);
        }
    }
    // One step is a tile plus the whole-number gap the sheet was built with. With tiles of 100, a
    // gap of 20, a divider 10 wide and the second layer starting at index 2, x = 240 - 10 - 5 =
    // 225, which centres it at 230, half a gap before the tile at 240.
    const double step = DEFAULT_TILE_WIDTH * scaleFactor + static_cast<int>(gap_);
    divider_->setX(static_cast<double>(firstSecond) * step - gap_ / 2 - divider_->width() / 2);
}

void SceneIntroView::onPlayClicked() {
    if (playCB_) {
        // `dispose` clears `playCB_`, so if the callback closes this popup, calling the member
        // itself would destroy the function during its own run.
        auto play = playCB_;
        play();
    }
}

void SceneIntroView::dispose() {
    if (isDisposed()) {
        return;
    }
    // The sheet and the close button are disposed while the view is still whole; the references go
    // after the base has finished.
    if (_rewardTileSheet) {
        _rewardTileSheet->dispose();
    }
    if (closeButton_) {
        closeButton_->dispose();
    }
    PopupViewBase::dispose();
    _rewardTileSheet.reset();
    closeButton_.reset();
    _sceneIntroAssets.reset();
    _playBtn.reset();
    _thumbHolder.reset();
    _rewardsTileHolder.reset();
    _sceneIntroTf.reset();
    divider_.reset();
    // Releases whatever the callback captured, even if something still holds the disposed view.
    playCB_ = nullptr;
}

} // namespace vess::ui::popups
