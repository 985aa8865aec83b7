/*
 * Builds a header bar from downloaded art and puts up to three buttons on it, which it shows by
 * adding them to a container and hides by taking them out. The buttons are made while the assets
 * are being gathered, so they exist before the art does. Flag setters and page switches lead to
 * the virtual update(), which passes each button through displayButton(). Alignment works from
 * viewBounds_, which is refreshed whenever a width or height is set.
 */
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/align/Margins.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/components/HistoryButton.h"

namespace vess::ui::popups {

using datatypes::VessAssetDescriptorEnum;
using r51core::ui::Align;
using r51core::ui::Margins;

namespace {
constexpr const char* CLASP_LEFT = "ClaspLeft_mc";
constexpr const char* CLASP_RIGHT = "ClaspRight_mc";

void logMissing(const char* what) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "PopupHeaderBase",
                               std::string("the header art has no \"") + what + "\"; shown without it");
}
} // namespace

PopupHeaderBase::PopupHeaderBase(ConstructionKey key) : UIComponentSprite(key) {}

void PopupHeaderBase::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::popupMetalHeader());
    createUI();
    UIComponentSprite::addAssetsRequired();
}

PopupHeaderBase::BackButtonClass PopupHeaderBase::backButtonClass() const {
    return [] { return WaitingForAssetsSprite::create<HistoryButton>(); };
}

// An empty factory, or one that returns null, simply leaves that button out, and displayButton()
// later skips it. Buttons are added here without looking at the allow flags; those take effect at
// the next update().
void PopupHeaderBase::createUI() {
    if (auto make = backButtonClass()) {
        backButton_ = make();
        if (backButton_) {
            auto* parent = backButtonParent();
            if (parent == this) {
                addChild(backButton_);
            } else if (parent != nullptr) {
                parent->addChild(backButton_);
            }
        }
    }
    if (auto make = leftButtonClass()) {
        leftButton_ = make();
        if (leftButton_) {
            addChild(leftButton_);
        }
    }
    if (auto make = rightButtonClass()) {
        rightButton_ = make();
        if (rightButton_) {
            addChild(rightButton_);
        }
    }
}

void PopupHeaderBase::onAssetsArrived() {
    auto art = getSpriteAsset(VessAssetDescriptorEnum::popupMetalHeader(), nullptr, false);
    if (!art) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "PopupHeaderBase",
                                   "no \"PopupMetalHeader\" in the popup art");
        showAssetFailurePopup();
        // The base class still gets its arrival call when the art is absent, so its own handling
        // runs on both paths.
        UIComponentSprite::onAssetsArrived();
        return;
    }
    // Only decoration: taps pass to the buttons and the page.
    art->setMouseEnabled(false);
    art->setMouseChildren(false);
    // The clasps stay children of the art and are only looked up here. Either may be null after
    // this, which is logged and does not stop the header from showing.
    claspLeft_ = art->getChildByName(CLASP_LEFT);
    claspRight_ = art->getChildByName(CLASP_RIGHT);
    if (!claspLeft_) {
        logMissing(CLASP_LEFT);
    }
    if (!claspRight_) {
        logMissing(CLASP_RIGHT);
    }
    // The buttons were added earlier by createUI(), so the art goes in at index 0 to lie beneath
    // them.
    addChildAt(art, 0);
    UIComponentSprite::onAssetsArrived();
}

// Reads the size back from the component instead of taking the value passed to the setter, so the
// rectangle holds what width() and height() report.
void PopupHeaderBase::takeViewBounds() {
    viewBounds_ = platform::Rectangle(0, 0, width(), height());
}

void PopupHeaderBase::setWidth(double value) {
    UIComponentSprite::setWidth(value);
    takeViewBounds();
}

void PopupHeaderBase::setHeight(double value) {
    UIComponentSprite::setHeight(value);
    takeViewBounds();
}

void PopupHeaderBase::updateLayout() {
    UIComponentSprite::updateLayout();
    Align::alignTo(claspLeft_.get(), viewBounds_, Align::TOP_LEFT);
    Align::alignTo(claspRight_.get(), viewBounds_, Align::TOP_RIGHT);
    const Margins left(SIDE_BUTTON_MARGIN, 0, 0, 0);
    const Margins right(0, SIDE_BUTTON_MARGIN, 0, 0);
    Align::alignTo(leftButton_.get(), viewBounds_, Align::TOP_LEFT, &left);
    Align::alignTo(rightButton_.get(), viewBounds_, Align::TOP_RIGHT, &right);
}

void PopupHeaderBase::update() {
    // The null test has to come before isActive(), because a subclass may supply no back button.
    // An inactive button is taken off its container even while its flag is set.
    displayButton(backButton_, allowBackButton_ && backButton_ && backButton_->isActive(),
                  backButtonParent());
    displayButton(leftButton_, allowLeftButton_);
    displayButton(rightButton_, allowRightButton_);
    invalidate();
}

// The page itself is not looked at here. A subclass that decides by page sets its flags first and
// then calls this, so that one update() applies them all.
void PopupHeaderBase::setSubView(const std::shared_ptr<PopupSubview>&) {
    update();
}

void PopupHeaderBase::displayButton(const std::shared_ptr<platform::DisplayObject>& target, bool visible,
                                    platform::DisplayObjectContainer* parent) {
    if (!target) {
        return;
    }
    // Hiding also removes the target from its container. The header's own shared pointer keeps the
    // button alive meanwhile, so the same object can be added again later.
    target->setVisible(visible);
    if (visible) {
        if (parent == nullptr || parent == this) {
            // Added only when not already inside, so repeated updates do not add it again.
            if (!contains(target.get())) {
                addChild(target);
            }
        } else if (!parent->contains(target.get())) {
            parent->addChild(target);
        }
    } else if (auto* holder = target->parent()) {
        if (holder == this) {
            removeChild(target);
        } else {
            holder->removeChild(target.get());
        }
    }
}

void PopupHeaderBase::setAllowBackButton(bool value) {
    allowBackButton_ = value;
    update();
}

void PopupHeaderBase::setAllowLeftButton(bool value) {
    allowLeftButton_ = value;
    update();
}

void PopupHeaderBase::setAllowRightButton(bool value) {
    allowRightButton_ = value;
    update();
}

void PopupHeaderBase::setAllowSlotSign(bool value) {
    // This class only stores the flag. It takes effect through the virtual update(), where
    // WorkshopPopupHeader applies it to its sign.
    allowSlotSign_ = value;
    update();
}

platform::DisplayObjectContainer* PopupHeaderBase::backButtonParent() const {
    if (hasBackButtonParent_) {
        // If the given container has since been destroyed the lock fails, and the header serves as
        // the parent again.
        if (auto parent = backButtonParent_.lock()) {
            return parent.get();
        }
    }
    return const_cast<PopupHeaderBase*>(this);
}

void PopupHeaderBase::setBackButtonParent(const std::shared_ptr<platform::DisplayObjectContainer>& value) {
    backButtonParent_ = value;
    hasBackButtonParent_ = static_cast<bool>(value);
    update();
}

void PopupHeaderBase::dispose() {
    UIComponentSprite::dispose();
    claspLeft_.reset();
    claspRight_.reset();
    // A hidden button has no container, so it is disposed through the member rather than by way of
    // the display list.
    disposeObject(backButton_);
    backButton_.reset();
    disposeObject(leftButton_);
    leftButton_.reset();
    disposeObject(rightButton_);
    rightButton_.reset();
}

} // namespace vess::ui::popups
