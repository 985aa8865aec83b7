#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class RequestVO;
}
namespace platform {
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui {
class ColumnContainer;
}

namespace vess::messagecenter {

class MessageTile;

// One category of the messages tab: its title, the number of entries, accept-all, and a column of
// tiles for the list it was made with (it is never updated in place: the tab makes new holders on
// every change).
class MessagesHolder : public ui::UIComponentSprite {
public:
    using RequestPtr = std::shared_ptr<backend::VO::RequestVO>;
    using RequestList = std::vector<RequestPtr>;

    static constexpr double PADDING_BETWEEN_TILES = 20;
    static constexpr const char* ACCEPT_ALL = "accept_all";
    // The room between the title's text and the count.
    static constexpr double COUNT_GAP = 6;

    MessagesHolder(ConstructionKey key, std::int32_t type, std::string categoryStr, RequestList messages);

    [[nodiscard]] double height() const override;
    [[nodiscard]] std::int32_t type() const { return type_; }
    [[nodiscard]] const std::string& categoryStr() const { return categoryStr_; }
    [[nodiscard]] const RequestList& messages() const { return messages_; }
    [[nodiscard]] const std::shared_ptr<ui::ColumnContainer>& messageHolder() const { return column_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& acceptAllButton() const { return acceptAll_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& countField() const { return count_; }
    [[nodiscard]] std::vector<std::shared_ptr<MessageTile>> tiles() const;

    // What the accept-all button does.
    void onAcceptAll();
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    [[nodiscard]] virtual std::shared_ptr<MessageTile> initMessageTile();
    [[nodiscard]] virtual bool showsAcceptAll() const { return true; }

private:
    void sendAcceptAll(std::int32_t requestType, const RequestList& group);

    std::int32_t type_;
    std::string categoryStr_;
    RequestList messages_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::DisplayObject> header_;
    std::shared_ptr<platform::DisplayObject> numMessages_;
    std::shared_ptr<platform::Sprite> acceptAll_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::shared_ptr<r51core::ui::CustomTextField> count_;
    std::shared_ptr<ui::ColumnContainer> column_;
};

} // namespace vess::messagecenter
