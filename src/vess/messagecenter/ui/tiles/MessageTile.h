#pragma once

#include <memory>
#include <string>

#include "vess/ui/tiles/TileWithDivider.h"

namespace backend::VO {
class RequestVO;
}
namespace platform {
class Bitmap;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::messagecenter {

// One pending request in the messages tab: two lines by type, a thumbnail, the sender's name and
// portrait, accept (its label by type) and ignore, each answered through the server. The tile never
// removes itself: it announces the answer and the model drops the request. A reply that arrives
// after the tile is gone still announces it.
class MessageTile : public ui::TileWithDivider {
public:
    using RequestPtr = std::shared_ptr<backend::VO::RequestVO>;

    static constexpr const char* ANONYMOUS = "anonymous";
    static constexpr const char* ACCEPT_BUTTON = "accept_button";
    static constexpr const char* DECLINE_BUTTON = "decline_button";
    static constexpr const char* DEFAULT_FRIEND_IMAGE = "$CATALOG$/img/default_friend/$UISCALE$/friend.jpg";
    static constexpr double DIVIDER_GAP = 10;
    static constexpr double IMAGE_INSET = 4;

    explicit MessageTile(ConstructionKey key);

    // A value that is no request gives a hidden tile.
    void render(const platform::amf::Value& data) override;
    void render(const RequestPtr& request);

    [[nodiscard]] const RequestPtr& request() const { return request_; }
    [[nodiscard]] const std::string& senderName() const { return senderName_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& acceptButton() const { return acceptButton_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& declineButton() const { return declineButton_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& topText() const { return topText_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& bottomText() const {
        return bottomText_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& nameLabel() const {
        return nameLabel_;
    }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    // The pictures asked for: the thumbnail (empty when hidden) and the portrait (empty without a
    // sender); pictures from other players are kept only when they may be shown.
    [[nodiscard]] const std::string& thumbnailUrl() const { return thumbnailUrl_; }
    [[nodiscard]] const std::string& portraitUrl() const { return portraitUrl_; }

    // The name shown for a request's sender: the friend's name on the sender's network; a
    // community sender who is no friend by its play id; "anonymous" without a sender.
    [[nodiscard]] static std::string senderNameOf(const backend::VO::RequestVO& request);

    virtual void onAccept();
    virtual void onDeny();
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

    [[nodiscard]] virtual std::string getButtonText() const;
    virtual void addIconImage();
    virtual void addFriendImage();
    virtual void setLines();
    // Loads `url` fitted into the holder less the inset on each side, centred; the bitmap is kept.
    std::shared_ptr<platform::Bitmap>
    loadInto(const std::string& url, const std::shared_ptr<platform::DisplayObjectContainer>& holder);
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer>
    portraitPart(const std::string& name) const;

    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::Bitmap> thumbnail_;
    std::shared_ptr<platform::Bitmap> portrait_;
    std::string thumbnailUrl_;
    std::string portraitUrl_;

private:
    void fit(const std::shared_ptr<r51core::ui::CustomTextField>& field, const std::string& text);

    RequestPtr request_;
    std::string senderName_;
    std::shared_ptr<r51core::ui::CustomTextField> topText_;
    std::shared_ptr<r51core::ui::CustomTextField> bottomText_;
    std::shared_ptr<r51core::ui::CustomTextField> nameLabel_;
    std::shared_ptr<platform::Sprite> acceptButton_;
    std::shared_ptr<platform::Sprite> declineButton_;
};

} // namespace vess::messagecenter
