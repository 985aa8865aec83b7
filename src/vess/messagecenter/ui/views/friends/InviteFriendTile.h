#pragma once

#include <memory>

#include "platform/amf/Value.h"
#include "r51core/social/SocialUserVO.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Sprite;
}
namespace r51core::ui {
class CustomTextField;
}

namespace vess::messagecenter::friends {

// A selectable person: picture, name and a selection mark that a tap flips. Its data is the bare
// person record (`personRecord`); any other data leaves the tile hidden and deaf to taps. The
// pickers list people with `FriendTile`, which knows their game records; this one needs none.
class InviteFriendTile : public vess::ui::UITile {
public:
    static constexpr const char* RECORD_ALIAS = "SocialUserVO";
    static constexpr double THUMB_PADDING = 4;

    explicit InviteFriendTile(ConstructionKey key);

    // The record a tile renders: a typed object of the person's fields; null for no person.
    [[nodiscard]] static platform::amf::Value personRecord(const r51core::social::SocialUserVOPtr& person);
    // The person back from a record; null when the value is no person record.
    [[nodiscard]] static r51core::social::SocialUserVOPtr personOf(const platform::amf::Value& data);
    [[nodiscard]] static vess::ui::TileCreationData
    creationData(const r51core::social::SocialUserVOPtr& person);

    // Null until built, and for data that is no person record.
    [[nodiscard]] const r51core::social::SocialUserVOPtr& getFriend() const { return friend_; }
    [[nodiscard]] bool selected() const { return isHighlighted(); }
    void highlight(bool on) override;
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& highlightMark() const { return highlight_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& thumbHolder() const { return thumbHolder_; }
    // The picture asked for; empty when the person has none or it may not be shown.
    [[nodiscard]] const std::string& pictureUrl() const { return pictureUrl_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;

private:
    r51core::social::SocialUserVOPtr friend_;
    std::string pictureUrl_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Sprite> thumbHolder_;
    std::shared_ptr<platform::DisplayObject> highlight_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
};

} // namespace vess::messagecenter::friends
