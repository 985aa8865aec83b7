#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui {
class LayoutContainer;
}

namespace vess::ui::popups {

// A page with a row of tabs above a paper background; a tab change plays the tab sound.
//
// The tab container is whatever `createTabContainer` is given (the toolkit's horizontal
// `TabContainer` without one): a row that dispatches "change" once its selected tab has changed.
// The subclass fills it with tabs and adds it.
class TabbedView : public PopupSubview {
public:
    using TabContainerClass = std::function<std::shared_ptr<LayoutContainer>()>;

    static constexpr const char* TAB_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenMap.mp3";
    static constexpr double TAB_BOTTOM_SPACE = 10;

    explicit TabbedView(ConstructionKey key, const TabContainerClass& tabClass = nullptr);

    // Stopped, then played from its start.
    void playTabSound();
    void setViewBounds(const platform::Rectangle& value) override;
    [[nodiscard]] const std::shared_ptr<LayoutContainer>& tabContainer() const { return tabContainer_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& background() const { return background_; }
    [[nodiscard]] const platform::Rectangle& contentBounds() const { return contentBounds_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    // The page does not add the container: the subclass makes the tabs and adds it.
    virtual void createTabContainer(const TabContainerClass& tabClass = nullptr);
    virtual void onTabChanged(platform::Event&) {}

    std::shared_ptr<LayoutContainer> tabContainer_;
    std::shared_ptr<platform::Sprite> background_;
    platform::Rectangle contentBounds_;

private:
    platform::ScopedListener tabChange_;
};

} // namespace vess::ui::popups
