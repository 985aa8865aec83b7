#pragma once

#include <memory>
#include <string>

#include "vess/ui/base/tabs/TabContainer.h"

namespace vess::messagecenter {

// The message centre's tab row: an ordinary row whose messages header is of its own class (the
// header with the count badge, once the messages tab registers it; a plain tab until then). A class
// override given by the caller is not used.
class SocialTabContainer : public ui::TabContainer {
public:
    static constexpr const char* MESSAGE_TAB_ID = "message_center_category_messages";

    explicit SocialTabContainer(ConstructionKey key, std::uint32_t direction = DIR_X);

    std::shared_ptr<ui::TabComponent> createTab(const std::string& id, const std::string& title,
                                                ui::TabComponent::ClickCallback onClickCB = nullptr,
                                                r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr,
                                                std::shared_ptr<platform::Sprite> sprite = nullptr,
                                                const TabClass& classOverride = nullptr,
                                                bool hideTabTitle = false);

    // The messages header's class, for the rows made from now on; null puts the plain tab back.
    static void setMessageTabClass(TabClass messageTab);
    [[nodiscard]] static const TabClass& messageTabClass();
};

} // namespace vess::messagecenter
