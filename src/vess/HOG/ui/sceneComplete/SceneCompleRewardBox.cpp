/*
 * Shows what a finished scene paid out: a row with silver and experience first, then a paged sheet
 * of reward tiles. Once the assets are in, the box labels the holder, creates the row, fills it
 * through refresh() and starts a timer whose callback builds the sheet. The amounts are summed
 * over the played scenes, and the silver is then scaled by the first result. Layout is requested
 * again after the row is filled, after the sheet is built and after it has rendered, and takes its
 * places from named children of the holder.
 */
#include "vess/HOG/ui/sceneComplete/SceneCompleRewardBox.h"

#include <algorithm>
#include <utility>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/ui/sceneComplete/FinishSceneRewardTile.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/ui/components/rewards/RewardsItem.h"
#include "vess/managers/MaterialManager.h"
#include "vess/ui/base/HTileSheet.h"

namespace vess::HOG::ui::sceneComplete {

SceneCompleRewardBox::SceneCompleRewardBox(ConstructionKey key,
                                           std::shared_ptr<platform::DisplayObjectContainer> holder,
                                           Rewards rewards,
                                           std::shared_ptr<backend::VO::SceneResultVO> firstResult,
                                           Scenes playedScenes, audio::IAudioManager* audio)
    : UIComponentSprite(key), holder_(std::move(holder)), rewards_(std::move(rewards)),
      firstResult_(std::move(firstResult)), playedScenes_(std::move(playedScenes)), audio_(audio) {}

audio::IAudioManager& SceneCompleRewardBox::sounds() const {
    return audio_ ? *audio_ : audio::AudioManager::instance();
}

std::int64_t SceneCompleRewardBox::getGemReward(std::int64_t silver,
                                                const backend::VO::SceneResultVO* result) const {
    // Without a result there is nothing to scale by, so the silver passes through and nothing is
    // logged.
    if (!result) {
        return silver;
    }
    const std::int64_t base = result->baseScore;
    // The base is part of the divisor below, so 0 has to leave before the division.
    if (base == 0) {
        korvex::KorvexHub::log().warn("SceneCompleRewardBox",
                                      "first module's base score is 0: silver %s unscaled",
                                      std::to_string(silver));
        return silver;
    }
    // Widening the first bonus makes the whole sum 64-bit. With silver 7, base 10 and bonuses of
    // 50 the result is 7 x 250 / 200 = 8; dividing before multiplying would lose the bonus and
    // give 7.
    const std::int64_t bonuses = static_cast<std::int64_t>(result->timeBonus) + result->hintBonus +
                                 result->chainBonus + result->hiddenGribbetBonus;
    // silver x (20 base + bonuses) / (20 base): one division, so integer division cuts toward zero.
    return silver * (20 * base + bonuses) / (20 * base);
}

std::vector<vess::ui::TileCreationData> SceneCompleRewardBox::getTileData() const {
    std::vector<vess::ui::TileCreationData> data;
    // The tile factories capture this copy instead of the box, so they don't depend on the box
    // being alive. A manager passed in must outlive their use of it; null is handed on as null.
    auto* audio = audio_;
    for (const auto& module : rewards_) {
        for (const auto& reward : module) {
            // Empty entries get no tile, so the sheet can hold fewer tiles than the modules list.
            if (!reward) {
                continue;
            }
            data.emplace_back(
                [audio] {
                    return r51core::assets::WaitingForAssetsSprite::create<FinishSceneRewardTile>(audio);
                },
                reward->toValue());
        }
    }
    return data;
}

void SceneCompleRewardBox::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    sounds().CreateAudio(COINS_SOUND);
    sounds().CreateAudio(XP_SOUND);
}

void SceneCompleRewardBox::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    if (holder_) {
        if (auto label = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                holder_->getChildByName("label_mc"))) {
            if (auto tf = std::dynamic_pointer_cast<platform::TextField>(label->getChildByName("btn_text"))) {
                tf->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup("ITEMS_FOUND",
                                                                                            "scene_text"));
            }
        }
    }
    // The row has to exist before refresh(), which would otherwise record the items in rowItems_
    // without showing them.
    row_ = std::make_shared<platform::Sprite>();
    addChild(row_);
    refresh();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Locking the weak reference keeps the box alive during the callback, and isDisposed() covers
    // a box that is still referenced but already torn down.
    sheetTimer_ = platform::MainLoop::instance().callAfter(SHEET_DELAY_MS, [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            sheetTimer_ = 0;
            buildSheet();
        }
    });
}

void SceneCompleRewardBox::refresh() {
    // Until the assets are ready, the row and the sounds are left alone. A later call rebuilds the
    // row from scratch and plays the sounds again.
    if (!isAllReady()) {
        return;
    }
    std::int64_t xp = 0;
    std::int64_t silver = 0;
    for (const auto& scene : playedScenes_) {
        if (scene) {
            xp += scene->reward_xp();
            silver += scene->reward_silver();
        }
    }
    // The sum covers the played scenes, but the scale comes from the first result alone.
    silver = getGemReward(silver, firstResult_.get());
    rowItems_.clear();
    if (row_) {
        row_->removeChildren();
    }
    // A negative amount is treated like 0: no sound and no item.
    if (silver > 0) {
        sounds().Play(COINS_SOUND);
        rowItems_.emplace_back("silver", silver);
    }
    if (xp > 0) {
        sounds().Play(XP_SOUND);
        rowItems_.emplace_back("xp", xp);
    }
    double x = 0;
    for (const auto& [key, amount] : rowItems_) {
        const auto value = static_cast<double>(amount);
        auto item =
            r51core::assets::WaitingForAssetsSprite::create<crafts::ui::components::rewards::RewardsItem>(
                std::make_shared<util::common::ItemAmount>(key, value, value, value));
        // Places are given in list order: silver stands at 0 and experience at 180 x scaleFactor.
        // Without silver, experience moves up to 0.
        item->setX(x);
        x += 180 * scaleFactor;
        if (row_) {
            row_->addChild(item);
        }
    }
    // The row's width has changed with its items, so updateLayout() has to centre it again.
    invalidate();
}

void SceneCompleRewardBox::buildSheet() {
    // A page has MAX_TILES_LIMIT + 1 = 4 columns, so spacing is adjusted in updateLayout() from
    // the fourth tile on.
    const int columns = MAX_TILES_LIMIT + 1;
    sheet_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::HTileSheet>(
        columns, static_cast<int>(PADDING_X * scaleFactor), 1, static_cast<int>(PADDING_Y * scaleFactor), 0,
        100);
    sheet_->setShowPageIndicators(true);
    sheet_->enableSwipeAction(true);
    addChild(sheet_);
    auto data = getTileData();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // The sheet's height is read by updateLayout(), so the layout is repeated once rendering
    // reports back. The report may come after the box has gone, hence the same check as for the
    // timer.
    sheet_->render(data, std::nullopt, [this, weak](vess::ui::TileSheet&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            invalidate();
        }
    });
    invalidate();
}

void SceneCompleRewardBox::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!holder_) {
        return;
    }
    auto area = holder_->getChildByName("area_mc");
    auto tileArea = holder_->getChildByName("tileArea_mc");
    // The row and the sheet are placed independently: until the timer has built the sheet, only
    // the row is centred.
    if (row_ && area) {
        row_->setX(area->x() + (area->width() - row_->width()) / 2);
        row_->setY(area->y() + (area->height() - row_->height()) / 2);
    }
    if (!sheet_ || !tileArea) {
        return;
    }
    const double scale = scaleFactor;
    // The page's width at the sheet's own spacing, from its data: the tiles' art may still be on its
    // way, and the spacing set below must not feed back into it.
    const int shown = std::min(sheet_->numItems(), MAX_TILES_LIMIT + 1);
    // At scale 1, three tiles need 3 x 101 + 2 x 10 = 323; four or more need 4 x 101 + 3 x 10 =
    // 434.
    double width = shown * DEFAULT_TILE_WIDTH * scale + std::max(0, shown - 1) * PADDING_X * scale;
    // A page that nearly fills the tile area takes its full width. With an area of 450 the limit
    // is 405, so a page of 434 becomes 450 wide and the spacing below (450 - 404) / 5, cut to 9.
    // In an area of 600 it keeps its 434 and gets a spacing of 6.
    if (width > 0.9 * tileArea->width()) {
        width = tileArea->width();
        sheet_->setX(tileArea->x());
        sheet_->setExplicitWidth(width);
        sheet_->setExplicitHeight((DEFAULT_TILE_WIDTH + 2 * PADDING_Y) * scale);
    } else {
        // A narrower page is centred on the whole holder, not on the tile area.
        sheet_->setX((holder_->width() - width) / 2);
    }
    // Four tiles of the default width share the width with five equal gaps.
    if (sheet_->numItems() > MAX_TILES_LIMIT) {
        sheet_->setHCardSpacing(static_cast<int>((width - DEFAULT_TILE_WIDTH * scale * 4) / 5));
    }
    // Comes after the explicit height is set, because the sheet's height decides the centring.
    sheet_->setY(tileArea->y() + (tileArea->height() - sheet_->height()) / 2);
}

void SceneCompleRewardBox::dispose() {
    // The timer goes first, so no sheet is built on a box that is being torn down; 0 means that
    // none is pending.
    if (sheetTimer_ != 0) {
        platform::MainLoop::instance().cancel(sheetTimer_);
        sheetTimer_ = 0;
    }
    if (sheet_) {
        sheet_->dispose();
        sheet_.reset();
    }
    UIComponentSprite::dispose();
    row_.reset();
    holder_.reset();
}

} // namespace vess::HOG::ui::sceneComplete
