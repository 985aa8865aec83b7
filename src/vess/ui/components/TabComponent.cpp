/*
 * Builds a tab from downloaded art or a supplied sprite and keeps its look and pointer input in
 * step with its state. Setters may be called before the art is in: they store the value, and the
 * apply steps skip parts that do not exist yet. onAssetsArrived() then finds the clips, makes a
 * title in each and applies the stored state. A click goes through onClick(), which flips the tab
 * in toggle mode and then calls the owner's callback.
 */
#include "vess/ui/components/TabComponent.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui {

// A null descriptor selects the paper tab art; with a sprite given, the descriptor is never
// downloaded.
TabComponent::TabComponent(ConstructionKey key, const std::string& title, ClickCallback onClickCB,
                           r51core::assets::AssetDescriptorPtr assetDescriptor,
                           std::shared_ptr<platform::Sprite> sprite, bool hideTab)
    : UIComponentSprite(key), onClickCB(std::move(onClickCB)), _hideTab(hideTab), title_(title),
      assetDescriptor_(assetDescriptor ? std::move(assetDescriptor)
                                       : datatypes::VessAssetDescriptorEnum::paperTab()),
      sprite_(std::move(sprite)) {}

void TabComponent::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    if (!sprite_) {
        addAssetToDownload(assetDescriptor_);
    }
}

// A null clip gives a null container, so the result is checked before use. The field's own width
// is the limit the title is shrunk to.
std::shared_ptr<r51core::ui::CustomTextField>
TabComponent::titleIn(const std::shared_ptr<platform::DisplayObject>& clip) {
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(clip.get());
    auto tf = GameText::createFromChild(container, labelName, title_);
    if (tf) {
        GameText::shrinkTextSizeToWidth(*tf, tf->width());
    }
    return tf;
}

void TabComponent::onAssetsArrived() {
    // Shared by both kinds of tab, and goes through the virtual onClick() so a subclass can change
    // what a click does.
    auto click = [this](platform::Event& e) { onClick(&e); };
    tabDisplay_ =
        sprite_ ? sprite_ : getButtonAsset(assetDescriptor_, "", std::nullopt, false, click, nullptr, false);
    if (tabDisplay_) {
        sizeMc_ = tabDisplay_->getChildByName(SIZE_CLIP);
        onMc_ = tabDisplay_->getChildByName(ON_CLIP);
        offMc_ = tabDisplay_->getChildByName(OFF_CLIP);
    }
    // Only downloaded art must have all the clips; a supplied sprite may lack some without a
    // report.
    if (!sprite_ && (!tabDisplay_ || !sizeMc_ || !onMc_ || !offMc_)) {
        // Broken downloaded art: the tab shows what there is and the player is asked to restart.
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "TabComponent",
                                   std::string("the tab art lacks \"") +
                                       (!tabDisplay_ ? "its export"
                                        : !sizeMc_   ? SIZE_CLIP
                                        : !onMc_     ? ON_CLIP
                                                     : OFF_CLIP) +
                                       "\"");
        showAssetFailurePopup();
    }
    onTf_ = titleIn(onMc_);
    offTf_ = titleIn(offMc_);
    applyActive();
    // A supplied sprite is made a button where it is and is not added as a child; only downloaded
    // art is.
    if (sprite_) {
        (void)VessButton::convertToButton(sprite_, "", std::nullopt, false, click);
    } else if (tabDisplay_) {
        addChild(tabDisplay_);
    }
    applyMouseEnabled();
    UIComponentSprite::onAssetsArrived();
    // Repeated after the button style is set, so the active state has the last word on pointer
    // input.
    applyActive();
    // Comes last because applyActive() would make the on clip of an active tab visible again.
    if (_hideTab) {
        hideTabHeader();
    }
}

void TabComponent::setTitle(const std::string& value) {
    title_ = value;
    for (auto* tf : {onTf_.get(), offTf_.get()}) {
        if (tf != nullptr) {
            tf->setText(title_);
        }
    }
}

void TabComponent::setActive(bool value) {
    active_ = value;
    applyActive();
}

// The off clip is not touched here. In toggle mode pointer input is left as it is, since the
// active tab must stay clickable.
void TabComponent::applyActive() {
    if (onMc_) {
        onMc_->setVisible(active_);
    }
    if (tabDisplay_ && !toggle) {
        tabDisplay_->setMouseEnabled(!active_);
        tabDisplay_->setMouseChildren(!active_);
    }
}

void TabComponent::setTabMouseEnabled(bool value) {
    tabMouseEnabled_ = value;
    setMouseEnabled(value);
    applyMouseEnabled();
}

void TabComponent::applyMouseEnabled() {
    if (!tabDisplay_) {
        return;
    }
    if (tabMouseEnabled_) {
        VessButton::enableButton(tabDisplay_);
    } else {
        VessButton::disableButton(tabDisplay_, "disable_touch");
    }
}

// Before the art arrives there are no parts to hide, so a tab meant to start hidden sets _hideTab
// instead.
void TabComponent::hideTabHeader() {
    for (auto* part : {static_cast<platform::DisplayObject*>(tabDisplay_.get()), onMc_.get(), offMc_.get(),
                       static_cast<platform::DisplayObject*>(onTf_.get()),
                       static_cast<platform::DisplayObject*>(offTf_.get())}) {
        if (part != nullptr) {
            part->setVisible(false);
        }
    }
    setTabMouseEnabled(false);
}

void TabComponent::onClick(platform::Event* event) {
    if (toggle) {
        // Flipped before the callback runs, so the callback reads the new state from active().
        setActive(!active_);
    }
    if (onClickCB) {
        onClickCB(event);
    }
}

// Once the art is in, the size clip sets the width and the off clip the height, whatever else the
// tab draws.
double TabComponent::width() const {
    return sizeMc_ ? sizeMc_->width() : UIComponentSprite::width();
}

double TabComponent::height() const {
    return offMc_ ? offMc_->height() : UIComponentSprite::height();
}

void TabComponent::dispose() {
    UIComponentSprite::dispose();
    onClickCB = nullptr;
    sizeMc_.reset();
    onMc_.reset();
    offMc_.reset();
    onTf_.reset();
    offTf_.reset();
    tabDisplay_.reset();
    sprite_.reset();
    assetDescriptor_.reset();
}

} // namespace vess::ui
