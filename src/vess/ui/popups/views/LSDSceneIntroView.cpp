/*
 * Shows the intro for a chain of two scenes by putting a body with two picture holders in place of
 * the base view's single preview. The constructor gives the first scene to the base class and
 * keeps the second, which may be null. addSceneImage() builds the body, chooses between the second
 * picture and the question mark, and then calls addTitleLine(), which needs the body's width to
 * fit its texts. Missing art is logged and the rest of that step is left out.
 */
#include "vess/ui/popups/views/LSDSceneIntroView.h"

#include <algorithm>
#include <utility>

#include "backend/VO/SceneVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui::popups {

namespace {
// The class is registered as a side effect of initialising this constant; nothing reads its value.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<LSDSceneIntroView>(LSDSceneIntroView::QUALIFIED_NAME,
                                                                         {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;
using managers::util::LoadImageUtil;

// The unlock type of a scene in the player's unlocks.
constexpr std::int32_t SCENE_UNLOCK_TYPE = 2;

// Gives null for a null parent, a missing child or a child of another type, so lookups can be
// chained and tested once at the end.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

// Stretched to fill the holder.
void fill(const std::shared_ptr<platform::DisplayObjectContainer>& holder, const std::string& url) {
    // Dividing by the scale gives the size in the holder's own coordinates: a width of 200 at
    // scale 0.5 asks for a picture 400 wide. A scale of 0 counts as 1, which avoids a division by
    // zero.
    const double sx = holder->scaleX() != 0 ? holder->scaleX() : 1;
    const double sy = holder->scaleY() != 0 ? holder->scaleY() : 1;
    (void)LoadImageUtil::loadImage(url, nullptr, holder, holder->width() / sx, holder->height() / sy, nullptr,
                                   nullptr, LoadImageUtil::EXACT_FIT);
}
} // namespace

// An empty list gives the base a null scene, and a list of one leaves secondScene_ null. Entries
// after the second are dropped here.
LSDSceneIntroView::LSDSceneIntroView(ConstructionKey key, std::vector<Scene> sceneVOs,
                                     std::function<void()> playCB, std::function<void()> close)
    : SceneIntroView(key, sceneVOs.empty() ? nullptr : sceneVOs.front(), std::move(playCB), std::move(close)),
      secondScene_(sceneVOs.size() > 1 ? sceneVOs[1] : nullptr) {}

void LSDSceneIntroView::addAssetsRequired() {
    SceneIntroView::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::sceneIntroLsdThumbHolder());
    addAssetToDownload(VessAssetDescriptorEnum::lsdSpecialTile());
}

void LSDSceneIntroView::getRewardTileData() {
    // Cleared first, so a repeated call rebuilds the list instead of doubling it.
    _tileData.clear();
    addRewardsOf(*sceneVO_, true);
    if (secondScene_) {
        addRewardsOf(*secondScene_, false);
    }
}

void LSDSceneIntroView::addSceneImage() {
    auto* art = _sceneIntroAssets.get();
    auto preview = part<platform::DisplayObject>(art, "preview_mc");
    // The preview is hidden but not removed, because its y still places the body below.
    if (preview) {
        preview->setVisible(false);
    }
    body_ = getSpriteAsset(VessAssetDescriptorEnum::sceneIntroLsdThumbHolder(), nullptr, false);
    if (!body_) {
        logMissing("lsd_2_body");
        return;
    }
    art->addChild(body_);
    body_->setX((art->width() - body_->width()) / 2);
    body_->setY((preview ? preview->y() : 0) - 20);
    auto thumb1 = part<platform::DisplayObjectContainer>(body_.get(), "thumbHolder");
    _thumbHolder = part<platform::DisplayObjectContainer>(thumb1.get(), "imageHolder_mc");
    if (_thumbHolder) {
        fill(_thumbHolder, sceneVO_->thumb_url_info());
    }
    auto thumb2 = part<platform::DisplayObjectContainer>(body_.get(), "thumbHolder2");
    // The lock is hidden whether or not the scene is unlocked; the question mark alone tells the
    // player.
    if (auto lock = part<platform::DisplayObject>(thumb2.get(), "lockIcon")) {
        lock->setVisible(false);
    }
    questionMark_ = part<platform::DisplayObject>(thumb2.get(), "question_mark");
    thumbHolder2_ = part<platform::DisplayObjectContainer>(thumb2.get(), "imageHolder");
    // Without a second scene this is false, so the question mark stays visible and no picture is
    // requested.
    const bool unlocked = secondScene_ && managers::UserUnlocksManager::instance().isUnlocked(
                                              SCENE_UNLOCK_TYPE, backend::VO::textOf(secondScene_->name));
    if (unlocked && thumbHolder2_) {
        fill(thumbHolder2_, secondScene_->thumb_url_info());
        // Set as soon as the picture is requested, without waiting for the load to finish.
        secondThumbLoaded_ = true;
    }
    if (questionMark_) {
        questionMark_->setVisible(!unlocked);
    }
    addTitleLine();
}

void LSDSceneIntroView::addTitleLine() {
    auto info = std::dynamic_pointer_cast<platform::TextField>(_sceneIntroTf);
    specialTile_ = getSpriteAsset(VessAssetDescriptorEnum::lsdSpecialTile(), nullptr, false);
    if (!info || !specialTile_ || !body_) {
        logMissing(!info ? "info" : "lsd_special_tile");
        return;
    }
    const auto& texts = r51core::managers::I18nManager::instance();
    if (!GameText::createFromChild(specialTile_.get(), "tf_special_tile",
                                   texts.getTextByKeyAndGroup("CONTEXT_MENU_TOOLTIP_LSD_4", "tooltip"))) {
        logMissing("tf_special_tile");
    }
    // This is a copy, so the changes to bold and leading reach the two new fields and leave the
    // info field's own format alone.
    auto format = info->defaultTextFormat();
    format.bold = false;
    format.leading = 5;
    auto make = [&](const char* key) {
        auto tf = std::make_shared<platform::TextField>();
        tf->setDefaultTextFormat(format);
        tf->setMultiline(true);
        tf->setAutoSize("left");
        tf->setText(texts.getTextByKeyAndGroup(key, "scenes"));
        return tf;
    };
    part1_ = make("LSD_SCENE_INTRO_TEXT_PART1");
    part2_ = make("LSD_SCENE_INTRO_TEXT_PART2");
    // The room beside the tile is shared in proportion to the texts' natural widths. With a body
    // of 500, a tile of 100 and a scale factor of 1, room is 380; texts of 100 and 300 then get 95
    // and 285.
    const double room = body_->width() - 20 * scaleFactor - specialTile_->width();
    const double a = part1_->textWidth();
    const double b = part2_->textWidth();
    // Two empty texts would divide by zero, and a body too narrow would give negative widths; both
    // cases keep the original text size.
    if (a + b > 0 && room > 0) {
        (void)GameText::shrinkTextSizeToWidth(*part1_, room * a / (a + b));
        (void)GameText::shrinkTextSizeToWidth(*part2_, room * b / (a + b));
    }
    titleRow_ = r51core::assets::WaitingForAssetsSprite::create<RowContainer>(nullptr, 0);
    titleRow_->autoSpace = true;
    titleRow_->maxAutoSpace = 10;
    titleRow_->setX(info->x());
    titleRow_->setY(info->y());
    titleRow_->setSize(info->width(), info->height());
    titleRow_->addChildren(part1_, specialTile_, part2_);
    // The row takes over the info field's x and y, which count in that field's parent, so it has
    // to be added to the same parent.
    if (auto* parent = info->parent()) {
        parent->addChild(titleRow_);
    }
}

void LSDSceneIntroView::updateLayout() {
    SceneIntroView::updateLayout();
    if (specialTile_ && titleRow_) {
        // Set after the base layout, so that pass can't overwrite the tile's lift.
        specialTile_->setY(-20 * scaleFactor);
    }
}

void LSDSceneIntroView::dispose() {
    if (isDisposed()) {
        return;
    }
    // The row is disposed while its members are still held, and the pointers are released only
    // after the base class has finished its own teardown.
    if (titleRow_) {
        titleRow_->dispose();
    }
    SceneIntroView::dispose();
    body_.reset();
    thumbHolder2_.reset();
    questionMark_.reset();
    specialTile_.reset();
    part1_.reset();
    part2_.reset();
    titleRow_.reset();
    secondScene_.reset();
}

} // namespace vess::ui::popups
