/*
 * Shows a button's state by swapping sprites at the bottom of its child list, below any other
 * content, and by setting filters. Pointer events swap the rollover sprite in and out, and a click
 * flips the toggle before it runs a handler. Selection goes through setEnabled, which picks
 * sprites and filters from the selected flag first and the enabled value second. The sprites are
 * held as members, so one that is off the list can come back.
 */
#include "r51core/ui/base/buttons/BasicButtonFunctionality.h"

#include "platform/core/Error.h"
#include "platform/display/MouseEvent.h"
#include "r51core/ui/R51UIFilters.h"
#include "r51core/ui/utils/ClipUtils.h"

namespace r51core::ui {

BasicButtonFunctionality::BasicButtonFunctionality(ConstructionKey key, SpritePtr background,
                                                   SpritePtr rollover, SpritePtr selectedSprite,
                                                   const void* self, SpritePtr toggled)
    : SpriteWithTooltip(key), background_(std::move(background)), rolloverSprite_(std::move(rollover)),
      selectedSprite_(std::move(selectedSprite)), toggledSprite_(std::move(toggled)) {
    // A subclass has to pass its own this. The raw addresses are compared, so this class must sit
    // at the start of the subclass object.
    if (self != static_cast<const void*>(this)) {
        throw platform::Error(ABSTRACT_ERROR);
    }
    selectedFilters = R51UIFilters::GLOW();
    if (background_) {
        addChildAt(background_, 0);
    }
    setButtonMode(true);
    // Pointer events then target the button itself, not the sprite or text under the pointer.
    setMouseChildren(false);
    click_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onClick(e); });
}

void BasicButtonFunctionality::takeOut(const SpritePtr& sprite) {
    if (sprite) {
        ClipUtils::removeIfHasParent(sprite.get(), this);
    }
}

void BasicButtonFunctionality::putAtBottom(const SpritePtr& sprite) {
    if (!sprite) {
        return;
    }
    if (sprite->parent() == this) {
        setChildIndex(sprite.get(), 0);
    } else {
        addChildAt(sprite, 0);
    }
}

void BasicButtonFunctionality::applyFilters(const FilterList& filters) {
    // With filterTF set and no text field yet, nothing is filtered.
    if (filterTF) {
        if (tf_) {
            tf_->setFilters(filters);
        }
    } else {
        setFilters(filters);
    }
}

void BasicButtonFunctionality::setBackgroundSprite(const SpritePtr& sprite) {
    if (background_ && background_->parent() == this && sprite) {
        // Read before the removal, while the old background still has an index. A background that
        // is off the list is only replaced in the member and shows the next time it is put at the
        // bottom.
        const int index = getChildIndex(background_.get());
        removeChild(background_);
        addChildAt(sprite, index);
    }
    background_ = sprite;
}

void BasicButtonFunctionality::onRollOver(platform::Event& e) {
    if (rolloverSprite_ && enabled()) {
        putAtBottom(rolloverSprite_);
        // For a toggled button with its own sprite, setToggled has already taken the background
        // out.
        if (!(toggled_ && toggledSprite_)) {
            takeOut(background_);
        }
    }
    SpriteWithTooltip::onRollOver(e);
}

void BasicButtonFunctionality::onRollOut(platform::Event& e) {
    if (rolloverSprite_ && enabled()) {
        takeOut(rolloverSprite_);
        putAtBottom(toggled_ && toggledSprite_ ? toggledSprite_ : background_);
    }
    // The base handler runs whether or not the sprites were swapped.
    SpriteWithTooltip::onRollOut(e);
}

void BasicButtonFunctionality::onClick(platform::Event& e) {
    if (toggledSprite_) {
        // Flips before the handler runs, so the handler sees the new state, and does so for a
        // disabled button too.
        setToggled(!toggled_);
    }
    const ClickFunc& handler = enabled() ? clickFunc : disabledClickFunc;
    if (!handler) {
        return;
    }
    // A copy: the handler may change clickParams without changing this call's arguments.
    const auto params = clickParams;
    // The handler may replace clickFunc or dispose of the button; the copy keeps the running
    // function alive.
    auto call = handler;
    call(e, params);
}

void BasicButtonFunctionality::setEnabled(bool value) {
    setButtonMode(value);
    if (rolloverSprite_ && !value) {
        takeOut(rolloverSprite_);
        putAtBottom(background_);
    }
    if (selected_) {
        if (selectedSprite_) {
            // A selected sprite already shows the state, so the filters join it only on request;
            // without one they are the only sign.
            if (alwaysApplyFilter) {
                applyFilters(selectedFilters);
            }
            putAtBottom(selectedSprite_);
            takeOut(background_);
        } else {
            applyFilters(selectedFilters);
        }
    } else {
        if (selectedSprite_) {
            takeOut(selectedSprite_);
            putAtBottom(background_);
        }
        // Reached only when not selected: the ghosted look never replaces the selected one.
        applyFilters(value ? R51UIFilters::CLEAR() : R51UIFilters::GHOSTED());
    }
}

void BasicButtonFunctionality::setSelected(bool value) {
    // Set first, because setEnabled reads it. Deselecting always enables, even a button that was
    // disabled before it was selected.
    selected_ = value;
    setEnabled(!value);
}

void BasicButtonFunctionality::setToggled(bool value) {
    toggled_ = value;
    // Goes first so that a click under the pointer shows the new state at once.
    takeOut(rolloverSprite_);
    if (value) {
        takeOut(background_);
        putAtBottom(toggledSprite_);
    } else {
        putAtBottom(background_);
        takeOut(toggledSprite_);
    }
}

void BasicButtonFunctionality::dispose() {
    // The listener goes first, so no click reaches the button once its sprites and handlers are
    // released.
    click_.reset();
    ClipUtils::removeAllChildren(this);
    tf_.reset();
    background_.reset();
    rolloverSprite_.reset();
    selectedSprite_.reset();
    toggledSprite_.reset();
    clickFunc = nullptr;
    clickParams.clear();
    disabledClickFunc = nullptr;
    selectedFilters.clear();
    associatedData = platform::amf::Value();
    SpriteWithTooltip::dispose();
}

} // namespace r51core::ui
