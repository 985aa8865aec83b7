#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "vess/messagecenter/MessageCenterBaseTabContent.h"
#include "vess/messagecenter/SocialTabContainer.h"

namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform

namespace vess::messagecenter::tabs {

// The invites tab: three sub-tabs, one per network through which the player finds people to
// invite (the game's community, Facebook, Google Play), each showing its friend picker under the
// headers the tab's art places. The tab opens on Facebook; a picker is made on the first show of its
// sub-tab and kept while the tab lives.
class InvitesTabContent final : public MessageCenterBaseTabContent {
public:
    static constexpr const char* STRANGER_TAB = "community_tab";
    static constexpr const char* FACEBOOK_TAB = "facebook_tab";
    static constexpr const char* GOOGLEPLAY_TAB = "googleplay_tab";
    static constexpr const char* TEXT_GROUP = "social";

    using PickerPtr = std::shared_ptr<MessageCenterBaseTabContent>;
    using PickerClass = std::function<PickerPtr()>;

    explicit InvitesTabContent(ConstructionKey key);

    // The picker class of a sub-tab, registered by the game root; null takes it out (the sub-tab
    // then shows nothing).
    static void registerPickerClass(const std::string& subTabId, PickerClass pickerClass);

    [[nodiscard]] std::string activeTabID() const;
    void setActiveTabID(const std::string& value);
    [[nodiscard]] const PickerPtr& activeContent() const { return activeContent_; }
    // The old picker leaves the tab (not disposed); the one on show already changes nothing.
    void setActiveContent(const PickerPtr& value);
    // The picker kept for a sub-tab; never makes one.
    [[nodiscard]] PickerPtr storedPicker(const std::string& subTabId) const;
    [[nodiscard]] const std::shared_ptr<SocialTabContainer>& tabs() const { return tabs_; }
    [[nodiscard]] double headerHeight() const { return headerHeight_; }
    [[nodiscard]] const platform::Rectangle& contentArea() const { return contentArea_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void createSubTab(const std::string& id, const std::shared_ptr<platform::DisplayObject>& header);
    void onTabChanged(platform::Event& event);

    std::shared_ptr<platform::MovieClip> asset_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<SocialTabContainer> tabs_;
    std::map<std::string, PickerPtr> pickers_;
    PickerPtr activeContent_;
    double headerHeight_ = 0;
    platform::Rectangle contentArea_;
    platform::ScopedListener change_;
};

} // namespace vess::messagecenter::tabs
