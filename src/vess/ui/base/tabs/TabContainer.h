#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/components/TabComponent.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui {

class IUITab;

// Keeps tabs by id, at most one selected, and announces every change of selection twice:
// "eventChangeImmediate" at once and "change" one frame later, for the content switch and its sound.
// Tabs are not added as children by the container: the caller adds them, and that order is the
// display order and the order of selectedIndex.
class TabContainer : public LayoutContainer {
public:
    static constexpr const char* CHANGE_IMMEDIATE = "eventChangeImmediate";

    // What createTab makes: typed to TabComponent, so a tab kind that is no tab component is refused
    // at compile time. It receives the tab's title, click handler, descriptor, sprite and hide flag.
    using TabClass = std::function<std::shared_ptr<TabComponent>(
        const std::string& title, TabComponent::ClickCallback onClick, r51core::assets::AssetDescriptorPtr,
        std::shared_ptr<platform::Sprite>, bool hideTab)>;

    // A factory of the tab kind T, made through the widgets' create.
    template <class T> [[nodiscard]] static TabClass tabKind() {
        static_assert(std::is_base_of_v<TabComponent, T>, "a tab kind must be a tab component");
        return
            [](const std::string& title, TabComponent::ClickCallback onClick,
               r51core::assets::AssetDescriptorPtr ad, std::shared_ptr<platform::Sprite> sprite, bool hide) {
                return std::static_pointer_cast<TabComponent>(
                    create<T>(title, std::move(onClick), std::move(ad), std::move(sprite), hide));
            };
    }

    explicit TabContainer(ConstructionKey key, std::uint32_t direction = DIR_X);

    std::shared_ptr<TabComponent> createTab(const std::string& id, const std::string& title,
                                            TabComponent::ClickCallback onClickCB = nullptr,
                                            r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr,
                                            std::shared_ptr<platform::Sprite> sprite = nullptr,
                                            const TabClass& classOverride = nullptr,
                                            bool hideTabTitle = false);
    [[nodiscard]] std::shared_ptr<IUITab> getTab(const std::string& id) const;
    void saveTab(std::shared_ptr<IUITab> tab, const std::string& id);

    // Empty when nothing is selected or the selected tab is stored under no id.
    [[nodiscard]] std::string activeTabID() const;
    void setActiveTabID(const std::string& value);
    [[nodiscard]] const std::shared_ptr<IUITab>& selectedTab() const { return selectedTab_; }
    void setSelectedTab(const std::shared_ptr<IUITab>& tab);
    [[nodiscard]] int selectedIndex() const;
    void setSelectedIndex(int value);

    void dispose() override;

protected:
    TabClass tabClass = tabKind<TabComponent>();

private:
    std::shared_ptr<IUITab> selectedTab_;
    std::map<std::string, std::shared_ptr<IUITab>> tabs_;
};

} // namespace vess::ui
