/*
 * Gives the messages tab's header its fixed art and ties the pending-count flag to it. The
 * constructor hands the base class one descriptor, whatever the caller passes. Once the art
 * arrives, the flag component is made over a clip found inside it, and dispose lets the flag go
 * before the base class tears down.
 */
#include "vess/messagecenter/ui/tabs/MessageTab.h"

#include "platform/display/Sprite.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/components/hud/core/MessageNotificationComponent.h"

namespace vess::messagecenter {

MessageTab::MessageTab(ConstructionKey key, const std::string& title, ClickCallback onClickCB,
                       r51core::assets::AssetDescriptorPtr, std::shared_ptr<platform::Sprite> sprite,
                       bool hideTabTitle)
    : TabComponent(key, title, std::move(onClickCB), datatypes::VessAssetDescriptorEnum::messageTab(),
                   std::move(sprite), hideTabTitle) {}

MessageTab::~MessageTab() = default;

void MessageTab::onAssetsArrived() {
    TabComponent::onAssetsArrived();
    const auto& display = tabDisplay();
    auto clip =
        display ? std::dynamic_pointer_cast<platform::Sprite>(display->getChildByName(NOTICE_FLAG)) : nullptr;
    // Art without the notice holder leaves flag_ null, so callers of flag() have to check it.
    if (!clip) {
        return;
    }
    // The flag bounces inside the holder the art places: its clip is the holder's child with the
    // count field when there is one.
    if (!clip->getChildByName("tf_num")) {
        for (int i = 0; i < clip->numChildren(); ++i) {
            auto inner = std::dynamic_pointer_cast<platform::Sprite>(clip->getChildAt(i));
            // The first child with the field wins; when none has it, the holder itself stays the
            // flag's skin.
            if (inner && inner->getChildByName("tf_num")) {
                clip = inner;
                break;
            }
        }
    }
    flag_ = std::make_unique<ui::components::hud::MessageNotificationComponent>();
    flag_->setComponentSkin(clip);
}

void MessageTab::dispose() {
    if (flag_) {
        flag_->dispose();
        flag_.reset();
    }
    TabComponent::dispose();
}

} // namespace vess::messagecenter
