#pragma once

#include <memory>
#include <string>

#include "vess/ui/components/TabComponent.h"

namespace vess::ui::components::hud {
class MessageNotificationComponent;
}

namespace vess::messagecenter {

// The messages tab's header: always the misc tiles' "MessageTab" art, whose "notice_flag" carries
// the count of pending messages (hidden at 0 and below the notice level).
class MessageTab : public ui::TabComponent {
public:
    static constexpr const char* NOTICE_FLAG = "notice_flag";

    // The descriptor given is not used.
    MessageTab(ConstructionKey key, const std::string& title = "", ClickCallback onClickCB = nullptr,
               r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr,
               std::shared_ptr<platform::Sprite> sprite = nullptr, bool hideTabTitle = false);
    ~MessageTab() override;

    [[nodiscard]] const std::unique_ptr<ui::components::hud::MessageNotificationComponent>& flag() const {
        return flag_;
    }
    void dispose() override;

protected:
    void onAssetsArrived() override;

private:
    std::unique_ptr<ui::components::hud::MessageNotificationComponent> flag_;
};

} // namespace vess::messagecenter
