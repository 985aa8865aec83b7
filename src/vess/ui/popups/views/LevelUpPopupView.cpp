/*
 * Builds the level-up popup from one art clip and moves the quest flow on when the popup closes.
 * addAssetsRequired() asks for the background and the clip; onAssetsArrived() then fills in texts,
 * buttons and reward tiles. Each tile whose art arrives later invalidates the view, so
 * updateLayout() centres the row again with the new size. The close button and the share button
 * both end in closeParentPopup(), where closing_ lets only the first call through.
 */
#include "vess/ui/popups/views/LevelUpPopupView.h"

#include <string>
#include <utility>

#include "backend/VO/LevelTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/LevelUpPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/SmallPopupBackgroundFlags.h"
#include "vess/ui/tiles/LevelUpPopupTile.h"
#include "vess/util/common/ItemNotationParser.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<LevelUpPopupView>(LevelUpPopupView::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

// Null for a null parent, an absent child or a child of another type; callers test the result and
// log what is missing.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}
} // namespace

LevelUpPopupView::LevelUpPopupView(ConstructionKey key, std::shared_ptr<backend::VO::LevelTypeVO> levelTypeVO)
    // The art brings its own close button.
    : PopupViewBase(key, false), levelTypeVO_(std::move(levelTypeVO)) {}

util::common::ItemAmount::List LevelUpPopupView::rewardItemsOf(const backend::VO::LevelTypeVO* level) {
    // Without a record the list is empty: not even the refill is added.
    if (!level) {
        return {};
    }
    auto items =
        util::common::ItemNotationParser::parse(std::string_view(backend::VO::textOf(level->reward)));
    // buildRewardRow() dereferences each item, so null entries from the parser have to go. A
    // parsed list of A, null, B ends up as A, B and the refill, three tiles in all.
    std::erase(items, nullptr);
    items.push_back(std::make_shared<util::common::ItemAmount>(REFILL_ITEM_KEY, 0, 0, 0));
    return items;
}

const char* LevelUpPopupView::shareLabelKey() {
    // Sign-in only matters on a mobile device; elsewhere the key is "LEVEL_UP_POPUP3" either way.
    // Both results are string literals, so the returned pointer stays valid.
    const bool signedIn =
        managers::UserSocialNetworksManager::instance().isSocialInterfaceAuthenticated(FACEBOOK_NETWORK);
    return r51core::managers::DeviceConfigManager::instance().deviceIsMobile() && !signedIn
               ? "AWESOME"
               : "LEVEL_UP_POPUP3";
}

void LevelUpPopupView::logMissing(const char* what) const {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object LevelUpPopupView]",
                               std::string("the art has no \"") + what + "\"", "onAssetsArrived");
}

void LevelUpPopupView::addAssetsRequired() {
    background_ = r51core::assets::WaitingForAssetsSprite::create<SmallPopupBackgroundFlags>();
    // The background is waited for together with the clip, because onAssetsArrived() takes the
    // view's size from it.
    waitForChild(background_);
    addAssetToDownload(VessAssetDescriptorEnum::levelUpView());
    PopupViewBase::addAssetsRequired();
}

void LevelUpPopupView::onAssetsArrived() {
    art_ = getClipAsset(VessAssetDescriptorEnum::levelUpView(), nullptr, false);
    // Without the clip nothing below can be built. The host is told, the base still completes its
    // part, and rewardRow_ stays null, which makes updateLayout() return early.
    if (!art_) {
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    // Stops the timeline on its first frame, so the children looked up by name below are the ones
    // of that frame.
    art_->gotoAndStop(1);
    const auto& texts = r51core::managers::I18nManager::instance();

    // 2. Texts and the close button.
    if (auto title = GameText::createFromChild(art_.get(), "title_tf")) {
        // Read before the text is set, because the new text has to shrink to the width the art
        // gave the field.
        const double width = title->width();
        title->setText(texts.getGenericText("LEVEL_UP_POPUP1"));
        (void)GameText::shrinkTextSizeToWidth(*title, width);
    } else {
        logMissing("title_tf");
    }
    if (!GameText::createFromChild(art_.get(), "info_tf", texts.getGenericText("LEVEL_UP_POPUP2"))) {
        logMissing("info_tf");
    }
    const std::string number = levelTypeVO_ ? std::to_string(levelTypeVO_->level) : std::string("0");
    if (!GameText::createFromChild(art_.get(), "level_number", number)) {
        logMissing("level_number");
    }
    // The callbacks below use this for the members and the weak pointer for lifetime: lock() keeps
    // the view alive during the call, and isDisposed() catches a view that is still referenced but
    // already torn down.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    if (auto closeArt = part<platform::Sprite>(art_.get(), "close_btn")) {
        closeButton_ = r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
            [this, weak] {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    closeParentPopup();
                }
            },
            closeArt);
    } else {
        logMissing("close_btn");
    }

    // 3. Share: the same action under either label, without the click sound.
    shareBtn_ = part<platform::Sprite>(art_.get(), "share_btn");
    if (shareBtn_) {
        // The label's width is read before convertToButton() works on it. If the art has no label,
        // an empty name is passed, the width is 0 and the miss is logged further down.
        auto authored = part<platform::TextField>(shareBtn_.get(), "btn_text");
        const double labelWidth = authored ? authored->width() : 0;
        shareLabel_ = VessButton::convertToButton(shareBtn_, authored ? "btn_text" : "",
                                                  texts.getGenericText(shareLabelKey()), false,
                                                  [this, weak](platform::Event&) {
                                                      if (auto self = weak.lock(); self && !isDisposed()) {
                                                          shareOnNewsFeed();
                                                      }
                                                  });
        if (shareLabel_ && labelWidth > 0) {
            (void)GameText::shrinkTextSizeToWidth(*shareLabel_, labelWidth);
        } else {
            logMissing("share_btn.btn_text");
        }
    } else {
        logMissing("share_btn");
    }

    // 4.
    addChild(background_);
    // Later children are drawn above earlier ones, so the clip has to follow the background.
    addChild(art_);
    buildRewardRow();

    const auto& bg = background_->backgroundSprite();
    // The background's sprite sets the view's size; the clip stands in when there is no sprite.
    setSize(bg ? bg->width() : art_->width(), bg ? bg->height() : art_->height());
    PopupViewBase::onAssetsArrived();
    invalidate();
}

void LevelUpPopupView::buildRewardRow() {
    rewardTilesHolder_ = art_->getChildByName("rewardTilesHolder");
    // A missing holder is only logged. The tiles are still created, but updateLayout() then leaves
    // the row where it is.
    if (!rewardTilesHolder_) {
        logMissing("rewardTilesHolder");
    }
    rewardRow_ = r51core::assets::WaitingForAssetsSprite::create<RowContainer>();
    rewardRow_->autoSpace = true;
    rewardRow_->autoMargin = true;
    if (rewardTilesHolder_) {
        rewardRow_->setSize(rewardTilesHolder_->width(), rewardTilesHolder_->height());
    }
    rewardItems_ = rewardItemsOf(levelTypeVO_.get());
    for (const auto& item : rewardItems_) {
        auto tile = r51core::assets::WaitingForAssetsSprite::create<LevelUpPopupTile>();
        tile->render(*item);
        // The listener is kept in tileReady_, which dispose() empties before it touches the tiles;
        // the callback relies on that, since it uses a plain this.
        tileReady_.push_back(tile->addEventListener(VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                                    [this](platform::Event&) { invalidate(); }));
        rewardRow_->addChild(tile);
        tiles_.push_back(tile);
    }
    // The row becomes a child of the clip, so updateLayout() has to work in the clip's
    // coordinates.
    art_->addChild(rewardRow_);
}

void LevelUpPopupView::updateLayout() {
    PopupViewBase::updateLayout();
    if (!rewardRow_ || !rewardTilesHolder_) {
        return;
    }
    // The holder is measured in the clip's coordinates and the row in its own, because the row's
    // content need not start at 0. With a holder at x 100 and 400 wide, and content at x 10 and
    // 300 wide, the row goes to 100 + 50 - 10 = 140. Its content then spans 150 to 450, centred on
    // 300 like the holder.
    const auto holder = rewardTilesHolder_->getBounds(art_.get());
    const auto row = rewardRow_->getBounds(rewardRow_.get());
    // Bounds are empty while no tile has any art; the row's own size is used until then.
    const double width = row.width > 0 ? row.width : rewardRow_->width();
    const double height = row.height > 0 ? row.height : rewardRow_->height();
    rewardRow_->setX(holder.x + (holder.width - width) / 2 - row.x);
    rewardRow_->setY(holder.y + (holder.height - height) / 2 - row.y);
}

void LevelUpPopupView::shareOnNewsFeed() {
    if (levelTypeVO_) {
        const auto level = levelTypeVO_->level;
        // Level 12 is posted as 12 with the name "level_12". Without a record nothing is posted,
        // but the popup still closes.
        vaz::VazPostManager::instance().levelup(level, "level_" + std::to_string(level));
    }
    closeParentPopup();
}

void LevelUpPopupView::closeParentPopup(platform::Event* event) {
    // exchange() returns the old value, so the first call goes on and a second tap or a nested
    // call returns. Otherwise the quest flow could advance twice for one popup.
    if (std::exchange(closing_, true)) {
        return;
    }
    // Holds a strong reference until the method returns, since the base close may release the last
    // other one.
    auto keep = weak_from_this().lock();
    // Closing disposes this view and forgets the host: take it first.
    auto host = std::dynamic_pointer_cast<LevelUpPopup>(hostPopup.lock());
    PopupViewBase::closeParentPopup(event);
    // The flow goes on through the host if it is a LevelUpPopup, and otherwise through the static
    // function, so a view without such a host doesn't stall it.
    if (host) {
        host->continueQuestFlow();
    } else {
        LevelUpPopup::callNextFunction();
    }
}

void LevelUpPopupView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Listeners go first, so nothing the tiles do while being disposed can invalidate this view.
    tileReady_.clear();
    for (const auto& tile : tiles_) {
        tile->dispose();
    }
    if (rewardRow_) {
        rewardRow_->dispose();
    }
    if (closeButton_) {
        closeButton_->dispose();
    }
    if (background_) {
        background_->dispose();
    }
    PopupViewBase::dispose();
    // The pointers are released after the base teardown, which therefore still finds the objects
    // in place.
    tiles_.clear();
    rewardRow_.reset();
    closeButton_.reset();
    background_.reset();
    art_.reset();
    rewardTilesHolder_.reset();
    shareBtn_.reset();
    shareLabel_.reset();
}

} // namespace vess::ui::popups
