#pragma once

#include <functional>
#include <memory>

#include "platform/display/Rectangle.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObjectContainer;
}

namespace vess::ui::popups {

class HistoryButton;
class PopupSubview;

// The header bar of the page holder: the metal bar with its two clasps, the back button, and an
// optional left and right button. Subclasses name their buttons and decide per page which show.
class PopupHeaderBase : public UIComponentSprite {
public:
    using ButtonClass = std::function<std::shared_ptr<platform::DisplayObject>()>;
    using BackButtonClass = std::function<std::shared_ptr<HistoryButton>()>;

    static constexpr double SIDE_BUTTON_MARGIN = 0.12;

    explicit PopupHeaderBase(ConstructionKey key);

    // Shows or hides the buttons by their flags; the back button also needs a page to go back to.
    virtual void update();
    // Called on every page switch of the holder.
    virtual void setSubView(const std::shared_ptr<PopupSubview>& view);

    [[nodiscard]] const std::shared_ptr<HistoryButton>& backButton() const { return backButton_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& leftButton() const { return leftButton_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& rightButton() const { return rightButton_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& claspLeft() const { return claspLeft_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& claspRight() const { return claspRight_; }

    [[nodiscard]] bool allowBackButton() const { return allowBackButton_; }
    void setAllowBackButton(bool value);
    [[nodiscard]] bool allowLeftButton() const { return allowLeftButton_; }
    void setAllowLeftButton(bool value);
    [[nodiscard]] bool allowRightButton() const { return allowRightButton_; }
    void setAllowRightButton(bool value);
    [[nodiscard]] bool allowSlotSign() const { return allowSlotSign_; }
    void setAllowSlotSign(bool value);

    // The header itself unless another container is given. Held weakly.
    [[nodiscard]] platform::DisplayObjectContainer* backButtonParent() const;
    void setBackButtonParent(const std::shared_ptr<platform::DisplayObjectContainer>& value);

    // (0, 0, the header's width, its height), taken whenever a size is set.
    [[nodiscard]] const platform::Rectangle& viewBounds() const { return viewBounds_; }
    void setWidth(double value) override;
    void setHeight(double value) override;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

    // Makes the buttons of the classes below; runs while the header gathers its assets.
    virtual void createUI();
    [[nodiscard]] virtual BackButtonClass backButtonClass() const;
    [[nodiscard]] virtual ButtonClass leftButtonClass() const { return nullptr; }
    [[nodiscard]] virtual ButtonClass rightButtonClass() const { return nullptr; }
    // Shown in `parent` (the header for null), or taken off whatever holds it.
    virtual void displayButton(const std::shared_ptr<platform::DisplayObject>& target, bool visible,
                               platform::DisplayObjectContainer* parent = nullptr);

    std::shared_ptr<platform::DisplayObject> claspLeft_;
    std::shared_ptr<platform::DisplayObject> claspRight_;
    std::shared_ptr<HistoryButton> backButton_;
    std::shared_ptr<platform::DisplayObject> leftButton_;
    std::shared_ptr<platform::DisplayObject> rightButton_;
    bool allowBackButton_ = true;
    bool allowLeftButton_ = true;
    bool allowRightButton_ = true;
    bool allowSlotSign_ = true;
    platform::Rectangle viewBounds_;

private:
    void takeViewBounds();

    std::weak_ptr<platform::DisplayObjectContainer> backButtonParent_;
    bool hasBackButtonParent_ = false;
};

} // namespace vess::ui::popups
