/*
 * Fills a prepared piece of art with an upgrade message, the building's title and the first reward
 * of its level, then shows it as a popup. The art is requested as a required asset and taken from
 * the cache in render, which names the children to fill. The reward icon arrives through a
 * callback, so that path checks that the popup and its holder still exist. Missing children are
 * logged and skipped, while missing art ends the render.
 */
#include "vess/ui/popups/UpgradedRewardPopup.h"

#include <utility>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/AssetsContentManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<UpgradedRewardPopup>(
        UpgradedRewardPopup::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

void logMissing(const char* what) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object UpgradedRewardPopup]",
                               std::string("the art has no \"") + what + "\"", "render");
}

// A child the art lacks costs that one text and a warning; the rest of the popup is still filled.
void setText(platform::DisplayObjectContainer& art, const char* name, const std::string& text) {
    if (!GameText::createFromChild(&art, name, text)) {
        logMissing(name);
    }
}
} // namespace

UpgradedRewardPopup::UpgradedRewardPopup(
    ConstructionKey key, std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO,
    std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO)
    : VessPopup(key), structureTypeVO_(std::move(structureTypeVO)),
      structureBaseTypeVO_(std::move(structureBaseTypeVO)), container_(std::make_shared<platform::Sprite>()) {
}

void UpgradedRewardPopup::addAssetsRequired() {
    VessPopup::addAssetsRequired();
    // render asks the cache for this same descriptor, so the two have to change together.
    addAssetToDownload(VessAssetDescriptorEnum::UnlockedRewardPopup());
}

void UpgradedRewardPopup::render() {
    art_ = r51core::assets::AssetsContentManager::instance().getSpriteBitmapCached(
        VessAssetDescriptorEnum::UnlockedRewardPopup(), this, false);
    // Leaves before display and the base render, so no empty container is shown; the asset-failure
    // path takes over.
    if (!art_) {
        onArtIncomplete();
        return;
    }
    container_->addChild(art_);
    // Fixed English, as the art was made for.
    setText(*art_, "title", "Congratulations");
    setText(*art_, "mesg", "You've Upgraded");
    setText(*art_, "location_name",
            structureBaseTypeVO_ ? structureBaseTypeVO_->text_title_s() : std::string());
    // Needs art_ to be set, because it looks up its children there.
    addReward();

    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    for (const char* name : {"btn_close", "btn_share"}) {
        // A child that is absent or is not a Sprite gives null here; it is logged and the loop
        // goes on to the other button.
        auto button = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName(name));
        if (!button) {
            logMissing(name);
            continue;
        }
        button->setButtonMode(true);
        // The art goes with the popup, and the handlers with it.
        (void)button->addEventListener(platform::MouseEvent::CLICK, [this, weak](platform::Event&) {
            // Holding the popup is not enough: a disposed one may still have owners, so both
            // states are checked.
            if (auto self = weak.lock(); self && !isDisposed()) {
                closeThisPopup();
            }
        });
    }
    display(container_);
    VessPopup::render();
}

// Shows the first reward and ignores the others. With no structure type, an empty list or a null
// first entry, the icon and amount are left as the art has them, without a warning.
void UpgradedRewardPopup::addReward() {
    const auto rewards = structureTypeVO_
                             ? managers::records::RecordItemLists::structureLevelRewards(*structureTypeVO_)
                             : util::common::ItemAmount::List{};
    if (rewards.empty() || !rewards.front()) {
        return;
    }
    const auto& reward = *rewards.front();
    auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("rewardIconHolder"));
    if (holder) {
        std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
        // The holder is held weakly so that a pending icon request does not keep the art alive
        // after the popup has gone.
        std::weak_ptr<platform::DisplayObjectContainer> weakHolder = holder;
        managers::ItemTransactionManager::instance().addTransactionItemIcon(
            reward.itemKey, holder, [this, weak, weakHolder](const std::shared_ptr<platform::Bitmap>& icon) {
                auto self = weak.lock();
                auto box = weakHolder.lock();
                if (!self || !box || !icon || isDisposed()) {
                    return;
                }
                icon_ = icon;
                // Centred in the holder once its size is known.
                const double sx = box->scaleX() != 0 ? box->scaleX() : 1;
                // A zero scale counts as 1, which avoids a division by zero below.
                const double sy = box->scaleY() != 0 ? box->scaleY() : 1;
                // Children are placed in the holder's own units, so its scale is divided out
                // first. A holder 100 wide at scale 2 is 50 wide inside, and an icon 30 wide goes
                // to x 10.
                icon->setX((box->width() / sx - icon->width()) / 2);
                icon->setY((box->height() / sy - icon->height()) / 2);
            });
    } else {
        logMissing("rewardIconHolder");
    }
    // Runs with or without the icon holder; an amount of 250 reads "+250".
    setText(*art_, "rewardAmount", "+" + platform::amf::Value(reward.amount).asString());
}

void UpgradedRewardPopup::dispose() {
    // The base goes first, so onDisposeCB, which it runs, can still reach art() and rewardIcon().
    VessPopup::dispose();
    art_.reset();
    icon_.reset();
}

} // namespace vess::ui::popups
