/*
 * Stores tabs under ids and keeps the selection. A click on a created tab, an id or a child index
 * all lead to setSelectedTab, which switches the active flags and then announces the change. Ids
 * come from the map and indexes from the child list, so a tab may be reachable by one and not by
 * the other.
 */
#include "vess/ui/base/tabs/TabContainer.h"

#include "platform/core/Event.h"
#include "r51core/managers/EventManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/ui/base/tabs/IUITab.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui {

using r51core::ui::Align;

TabContainer::TabContainer(ConstructionKey key, std::uint32_t direction) : LayoutContainer(key, nullptr, 0) {
    dir_ = direction;
    hAlign_ = Align::CENTER_X;
}

std::shared_ptr<TabComponent> TabContainer::createTab(const std::string& id, const std::string& title,
                                                      TabComponent::ClickCallback onClickCB,
                                                      r51core::assets::AssetDescriptorPtr assetDescriptor,
                                                      std::shared_ptr<platform::Sprite> sprite,
                                                      const TabClass& classOverride, bool hideTabTitle) {
    const TabClass& kind = classOverride ? classOverride : tabClass;
    // The handler needs the tab it belongs to, which exists only once the kind has made it.
    auto made = std::make_shared<std::weak_ptr<TabComponent>>();
    // The copies of this handler share one box, so filling it after the tab is made reaches them
    // all. The box holds a weak pointer because a tab owning a handler that owns the tab would
    // never be freed.
    auto handler = [this, made, onClickCB = std::move(onClickCB)](platform::Event* event) {
        if (isDisposed()) {
            return;
        }
        // Selection comes before the callback, which therefore already sees this tab as selected.
        setSelectedTab(made->lock());
        if (onClickCB) {
            onClickCB(event);
        }
    };
    auto tab = kind(title, handler, std::move(assetDescriptor), std::move(sprite), hideTabTitle);
    *made = tab;
    // A repeated id now leads to the new tab. If the earlier one was selected it stays so, but
    // activeTabID no longer finds it under this id.
    tabs_[id] = tab;
    VessButton::disableDefaultButtonSound(tab);
    waitForChild(tab);
    return tab;
}

std::shared_ptr<IUITab> TabContainer::getTab(const std::string& id) const {
    auto it = tabs_.find(id);
    return it == tabs_.end() ? nullptr : it->second;
}

void TabContainer::saveTab(std::shared_ptr<IUITab> tab, const std::string& id) {
    tabs_[id] = std::move(tab);
}

std::string TabContainer::activeTabID() const {
    if (!selectedTab_) {
        return "";
    }
    // Compares pointers; a tab stored under two ids yields the one that sorts first.
    for (const auto& [id, tab] : tabs_) {
        if (tab == selectedTab_) {
            return id;
        }
    }
    return "";
}

void TabContainer::setActiveTabID(const std::string& value) {
    // An unknown id gives null and so clears the selection.
    setSelectedTab(getTab(value));
}

void TabContainer::setSelectedTab(const std::shared_ptr<IUITab>& tab) {
    if (tab == selectedTab_) {
        return;
    }
    // The old tab is switched off before the new one goes on, so the two are not active together.
    if (selectedTab_) {
        selectedTab_->setActive(false);
    }
    selectedTab_ = tab;
    if (selectedTab_) {
        selectedTab_->setActive(true);
    }
    if (!isDisposed()) {
        // The delayed copy has no cancel handle: a container disposed before it is due must stay
        // silent, so the copy goes through a relay that checks the container at firing time.
        auto relay = std::make_shared<platform::EventDispatcher>();
        auto self = std::weak_ptr<platform::DisplayObject>(weak_from_this());
        // The relay owns its listener and the scheduled call owns the relay, so both go once it fired.
        (void)relay->addEventListener(platform::Event::CHANGE, [self](platform::Event&) {
            auto container = std::dynamic_pointer_cast<TabContainer>(self.lock());
            if (container && !container->isDisposed()) {
                container->dispatchEvent(platform::Event(platform::Event::CHANGE));
            }
        });
        // Queued before the immediate event goes out: if a listener of that one selects another
        // tab, the later change is queued behind this one.
        r51core::managers::EventManager::dispatchEventLater(relay, platform::Event(platform::Event::CHANGE));
        dispatchEvent(platform::Event(CHANGE_IMMEDIATE));
    }
}

int TabContainer::selectedIndex() const {
    auto* object = dynamic_cast<platform::DisplayObject*>(selectedTab_.get());
    if (object == nullptr || object->parent() != this) {
        return -1;
    }
    return getChildIndex(object);
}

void TabContainer::setSelectedIndex(int value) {
    // With three children, -1 and 3 both clear the selection, as does a child that is no tab.
    if (value < 0 || value >= numChildren()) {
        setSelectedTab(nullptr);
        return;
    }
    auto child = getChildAt(value);
    setSelectedTab(std::dynamic_pointer_cast<IUITab>(child));
}

void TabContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    LayoutContainer::dispose();
    // Stored tabs need not be children, so the map is walked too; tabs already disposed by then
    // are skipped.
    for (auto& [id, tab] : tabs_) {
        if (auto* disposable = dynamic_cast<r51core::ui::IDisposable*>(tab.get());
            disposable != nullptr && !disposable->isDisposed()) {
            disposable->dispose();
        }
    }
    tabs_.clear();
    // Reset directly, so no tab is deactivated and no change is announced.
    selectedTab_.reset();
    tabClass = nullptr;
}

} // namespace vess::ui
