#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "vess/ui/popups/views/base/TabbedView.h"

namespace vess::ui {
class TabContainer;
}

namespace vess::messagecenter {

class MessageCenterBaseTabContent;

// The message centre page: four tabs (invites, messages, gifts, friends) above the paper. It opens on
// the tab its data names, or on the one given at creation (the invites tab without one). A tab's
// content is made on its first show and kept, off the page, while other tabs show; a tab whose
// content class is not registered shows none.
class MessageCenterTabView : public ui::popups::TabbedView {
public:
    static constexpr const char* INVITES_TAB = "message_center_category_invites";
    static constexpr const char* MESSAGE_TAB = "message_center_category_messages";
    static constexpr const char* GIFTS_TAB = "message_center_category_gifts";
    static constexpr const char* FRIENDS_TAB = "message_center_category_friends";
    static constexpr const char* TEXT_GROUP = "social";
    static constexpr const char* TITLE_KEY = "message_center_title";
    static constexpr double TITLE_TOP_PADDING = 25;

    using ContentPtr = std::shared_ptr<MessageCenterBaseTabContent>;
    using ContentClass = std::function<ContentPtr()>;

    explicit MessageCenterTabView(ConstructionKey key, std::string initialTab = {});

    // The four tab ids in the row's order.
    [[nodiscard]] static const std::vector<std::string>& tabIds();
    // The content class of a tab, registered by the tab's own subsystem; null takes it out.
    static void registerContentClass(const std::string& tabId, ContentClass contentClass);
    [[nodiscard]] static bool hasContentClass(const std::string& tabId);

    [[nodiscard]] std::string getTitle() const override;

    [[nodiscard]] std::string activeTabID() const;
    void setActiveTabID(const std::string& value);
    [[nodiscard]] const ContentPtr& activeContent() const { return activeContent_; }
    // The old content leaves the page (not disposed); the same one again does nothing.
    void setActiveContent(const ContentPtr& value);
    // Never make a content.
    [[nodiscard]] ContentPtr friendsTabContent() const { return storedContent(FRIENDS_TAB); }
    [[nodiscard]] ContentPtr giftTabContent() const { return storedContent(GIFTS_TAB); }
    [[nodiscard]] ContentPtr storedContent(const std::string& tabId) const;
    [[nodiscard]] const std::string& initialTab() const { return initialTab_; }
    [[nodiscard]] ui::TabContainer* tabs() const;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void refresh() override;
    void onTabChanged(platform::Event& event) override;
    void updateLayout() override;

private:
    void createTabs();
    [[nodiscard]] ContentPtr contentFor(const std::string& tabId);

    std::string initialTab_;
    bool tabsCreated_ = false;
    std::map<std::string, ContentPtr> contentViews_;
    ContentPtr activeContent_;
};

} // namespace vess::messagecenter
