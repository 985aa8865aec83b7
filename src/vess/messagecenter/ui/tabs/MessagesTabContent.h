#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform
namespace vess::ui {
class ColumnScrollContainer;
}

namespace vess::messagecenter {

class MessagesHolder;

// The messages tab: one holder per category the player's level allows that has requests, stacked
// in the manager's order in a freely dragged column, the refresh button last; with none, the empty
// view whose SEND reopens the page on the gifts tab, the refresh button under it.
class MessagesTabContent final : public MessageCenterBaseTabContent {
public:
    static constexpr const char* REFRESH_BUTTON = "refresh_btn";
    static constexpr const char* EMPTY_VIEW = "NoMessagesView";
    static constexpr double REFRESH_GAP = 40;

    explicit MessagesTabContent(ConstructionKey key);
    ~MessagesTabContent() override;

    // The categories shown at the player's level, in order.
    [[nodiscard]] static std::vector<std::int32_t> categoriesToShow();
    [[nodiscard]] static const char* titleKeyOf(std::int32_t requestType);

    void onRefreshClicked();
    void onOpenGiftView();
    void refreshMsgCenterResponse(const r51core::backend::VO::TransportVOPtr& transport);
    [[nodiscard]] double width() const override;

    [[nodiscard]] const std::vector<std::shared_ptr<MessagesHolder>>& holders() const { return holders_; }
    [[nodiscard]] const std::shared_ptr<ui::ColumnScrollContainer>& list() const { return list_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& emptyView() const { return emptyView_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& refreshButton() const { return refreshButton_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& spinner() const { return spinner_; }
    [[nodiscard]] bool emptyViewShown() const;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void onStage() override;
    void onStageLost() override;
    void updateLayout() override;

private:
    void displayMessages();
    void clearList();
    void removeSpinner();

    std::shared_ptr<platform::MovieClip> template_;
    double templateWidth_ = 0;
    std::shared_ptr<ui::ColumnScrollContainer> list_;
    std::shared_ptr<platform::MovieClip> emptyView_;
    std::shared_ptr<platform::Sprite> refreshButton_;
    std::shared_ptr<platform::Sprite> refreshRow_;
    std::shared_ptr<platform::DisplayObject> spinner_;
    std::vector<std::shared_ptr<MessagesHolder>> holders_;
    platform::ScopedListener changed_;
};

} // namespace vess::messagecenter
