/*
 * Builds a tile from a single art asset with a translated caption and no listeners of its own. The
 * sheet's record holds a factory, the base is told which asset to download, and createUI then
 * attaches that art and fits the caption into it.
 */
#include "vess/friendladder/FriendInviteTile.h"

#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::friendladder {

using datatypes::VessAssetDescriptorEnum;

// Takes the friend tile's dimensions, so both kinds fill equal cells on a strip.
FriendInviteTile::FriendInviteTile(ConstructionKey key) : UITile(key) {
    tileWidth_ = FriendTile::TILE_WIDTH;
    tileHeight_ = FriendTile::TILE_HEIGHT;
    mouseChildrenBubble = true;
}

ui::TileCreationData FriendInviteTile::creationData() {
    return {[]() -> std::shared_ptr<ui::ITile> {
                return r51core::assets::WaitingForAssetsSprite::create<FriendInviteTile>();
            },
            platform::amf::Value::object()};
}

// Must name the same descriptor that createUI fetches.
void FriendInviteTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::friendPanelInviteTile());
}

void FriendInviteTile::createUI() {
    if (auto art = getSpriteAsset(VessAssetDescriptorEnum::friendPanelInviteTile(), nullptr, false)) {
        addChild(art);
        if (auto label = ui::GameText::createFromChild(art.get(), "label_tf", std::string())) {
            // Read before the translation goes in: this width is the limit the new text is shrunk
            // to.
            const double width = label->width();
            label->setText(r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                "SOCIAL_ADD_FRIEND_BUTTON", "social"));
            (void)ui::GameText::shrinkTextSizeToWidth(*label, width);
        }
    } else {
        // Missing art only raises the popup; the base createUI still runs.
        showAssetFailurePopup();
    }
    UITile::createUI();
}

} // namespace vess::friendladder
