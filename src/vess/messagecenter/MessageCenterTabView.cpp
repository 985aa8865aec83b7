/*
 * Runs the message centre page: a row of tabs and, for the selected one, a content view. The
 * contents come from factories registered by tab id in a table shared by all pages; each page
 * makes a content when its tab is first shown and keeps it for the next visit. The tabs are
 * created at the first asset request, and the opening tab is selected once the assets arrive.
 * Selecting a tab only changes the row; the content is swapped afterwards, in `onTabChanged`.
 */
#include "vess/messagecenter/MessageCenterTabView.h"

#include <algorithm>
#include <limits>

#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/messagecenter/MessageCenterBaseTabContent.h"
#include "vess/messagecenter/SocialTabContainer.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::messagecenter {

namespace {
// A function-local static is built on first use, so a registration finds the table ready however
// early it runs.
std::map<std::string, MessageCenterTabView::ContentClass>& contentClasses() {
    static std::map<std::string, MessageCenterTabView::ContentClass> classes;
    return classes;
}

std::string socialText(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key,
                                                                           MessageCenterTabView::TEXT_GROUP);
}
} // namespace

// An empty `initialTab` becomes the invites tab here. An id of no tab is kept for now and replaced
// in `onAssetsArrived`, when the row can tell which tabs exist.
MessageCenterTabView::MessageCenterTabView(ConstructionKey key, std::string initialTab)
    : TabbedView(key,
                 [] {
                     return std::static_pointer_cast<ui::LayoutContainer>(
                         WaitingForAssetsSprite::create<SocialTabContainer>(ui::LayoutContainer::DIR_X));
                 }),
      initialTab_(initialTab.empty() ? std::string(INVITES_TAB) : std::move(initialTab)) {}

const std::vector<std::string>& MessageCenterTabView::tabIds() {
    static const std::vector<std::string> ids = {INVITES_TAB, MESSAGE_TAB, GIFTS_TAB, FRIENDS_TAB};
    return ids;
}

void MessageCenterTabView::registerContentClass(const std::string& tabId, ContentClass contentClass) {
    // An empty factory unregisters the tab instead of being stored, which lets `hasContentClass`
    // go by the key alone. Contents that open pages have already made are not touched.
    if (contentClass) {
        contentClasses()[tabId] = std::move(contentClass);
    } else {
        contentClasses().erase(tabId);
    }
}

bool MessageCenterTabView::hasContentClass(const std::string& tabId) {
    return contentClasses().count(tabId) != 0;
}

std::string MessageCenterTabView::getTitle() const {
    return socialText(TITLE_KEY);
}

ui::TabContainer* MessageCenterTabView::tabs() const {
    return dynamic_cast<ui::TabContainer*>(tabContainer_.get());
}

std::string MessageCenterTabView::activeTabID() const {
    auto* row = tabs();
    return row ? row->activeTabID() : std::string();
}

void MessageCenterTabView::setActiveTabID(const std::string& value) {
    auto* row = tabs();
    // An id of no tab selects nothing; the one selected already changes nothing.
    if (!row || !row->getTab(value)) {
        return;
    }
    row->setActiveTabID(value);
}

void MessageCenterTabView::addAssetsRequired() {
    // Asset requests can come more than once; the flag keeps a later one from adding a second set
    // of tabs. The row is added and waited for before the base class runs.
    if (!tabsCreated_) {
        tabsCreated_ = true;
        createTabs();
    }
    TabbedView::addAssetsRequired();
}

void MessageCenterTabView::createTabs() {
    auto* row = dynamic_cast<SocialTabContainer*>(tabContainer_.get());
    if (!row) {
        return;
    }
    // The headers fill the row but never stand apart: too wide together, they overlap evenly.
    row->autoSpace = true;
    row->maxAutoSpace = 0;
    // `lowest()` is the most negative double, whereas `min()` would be a tiny positive one. With
    // the maximum at 0, the gap can only be zero or an overlap: four headers of 300 in a row of
    // 1050 are 150 too wide, so the three gaps become -50 each.
    row->minAutoSpace = std::numeric_limits<double>::lowest();
    for (const auto& id : tabIds()) {
        // The handler may outlive the page, so it holds the page weakly. The lock alone is not
        // enough, since a disposed page can still have owners.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        auto tab = row->createTab(id, socialText(id), [this, weak, id](platform::Event*) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                setActiveTabID(id);
            }
        });
        // Named by its id, which quest links and the tutorial name it by too.
        tab->setName(id);
        row->addChild(tab);
    }
    addChild(tabContainer_);
    waitForChild(tabContainer_);
}

void MessageCenterTabView::refresh() {
    // Selected at once: the tabs exist from the first asset request on, and a holder brings a page
    // back by setting its data again.
    if (const auto* id = data_.text()) {
        const auto& ids = tabIds();
        if (!tabsCreated_ && std::find(ids.begin(), ids.end(), *id) != ids.end()) {
            // Data given before the tabs are made: the page opens on it once they are.
            initialTab_ = *id;
        }
        setActiveTabID(*id);
    }
    TabbedView::refresh();
}

void MessageCenterTabView::onAssetsArrived() {
    TabbedView::onAssetsArrived();
    // A tab that is already selected is kept; the initial one only fills an empty selection.
    if (activeTabID().empty()) {
        setActiveTabID(initialTab_);
        // A creation id of no tab still opens on a tab.
        if (activeTabID().empty()) {
            setActiveTabID(INVITES_TAB);
        }
    }
    // Comes after the initial selection, so a valid tab id in the page's data wins over
    // `initialTab_`.
    refresh();
}

void MessageCenterTabView::onTabChanged(platform::Event&) {
    // Acted on one frame after the tap, so several changes within one frame end on the last.
    setActiveContent(contentFor(activeTabID()));
}

// A disposed content counts as not held, so `contentFor` makes a new one and overwrites the old
// entry.
MessageCenterTabView::ContentPtr MessageCenterTabView::storedContent(const std::string& tabId) const {
    auto it = contentViews_.find(tabId);
    return it == contentViews_.end() || !it->second || it->second->isDisposed() ? nullptr : it->second;
}

// Returns null for a tab without a factory, and the page then shows no content. A null from the
// factory is not stored, so the next selection asks it again.
MessageCenterTabView::ContentPtr MessageCenterTabView::contentFor(const std::string& tabId) {
    if (auto kept = storedContent(tabId)) {
        return kept;
    }
    auto it = contentClasses().find(tabId);
    if (it == contentClasses().end() || !it->second) {
        return nullptr;
    }
    auto made = it->second();
    if (made) {
        contentViews_[tabId] = made;
    }
    return made;
}

void MessageCenterTabView::setActiveContent(const ContentPtr& value) {
    if (value == activeContent_) {
        return;
    }
    // The old content is taken off the page but not disposed: `contentViews_` still holds it for a
    // return to its tab. The parent check leaves it alone if it has moved elsewhere.
    if (activeContent_ && activeContent_->parent() == this) {
        removeChild(activeContent_);
    }
    activeContent_ = value;
    if (activeContent_) {
        addChild(activeContent_);
    }
    invalidate();
}

void MessageCenterTabView::updateLayout() {
    TabbedView::updateLayout();
    if (activeContent_ && !activeContent_->isDisposed()) {
        activeContent_->setSizeFrom(contentBounds_);
        r51core::ui::Align::alignTo(activeContent_.get(), contentBounds_,
                                    r51core::ui::Align::CENTER_X | r51core::ui::Align::CENTER_Y);
    }
    if (auto holder = parentHolder()) {
        holder->alignTitle(r51core::ui::Align::TOP,
                           r51core::ui::Padding(0, 0, TITLE_TOP_PADDING * scaleFactor));
    }
}

void MessageCenterTabView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Moved out first, so the page no longer refers to the content while the base class tears
    // down.
    auto shown = std::move(activeContent_);
    TabbedView::dispose();
    // Contents of tabs not on show are not children of the page, so they are disposed from here.
    // The shown one is usually in this map too, and the `isDisposed` checks keep it from being
    // disposed twice.
    for (auto& [id, content] : contentViews_) {
        if (content && !content->isDisposed()) {
            content->dispose();
        }
    }
    if (shown && !shown->isDisposed()) {
        shown->dispose();
    }
    contentViews_.clear();
}

} // namespace vess::messagecenter
