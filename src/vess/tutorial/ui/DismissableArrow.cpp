/*
 * Builds, shows and tears down the tap catcher that belongs to the arrow. addInvisibleSprite()
 * creates the sprite and its listener; a tap then runs onCatcherClick(), which tests it against
 * the rectangle last given to updateRect() and takes the catcher off the display without
 * destroying it. Full teardown comes with the next addInvisibleSprite() or with dispose().
 */
#include "vess/tutorial/ui/DismissableArrow.h"

#include <utility>

#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/tutorial/ui/highlightUI/GameArea.h"
#include "vess/ui/LayerEnum.h"

namespace vess::tutorial::ui {

DismissableArrow::DismissableArrow(ConstructionKey key) : TutorialArrow(key) {}

DismissableArrow::~DismissableArrow() = default;

void DismissableArrow::addInvisibleSprite(ClickHandler clickHandler) {
    _clickHandler = std::move(clickHandler);
    // A repeated call replaces the catcher; without this the old sprite could stay on the display
    // with no member pointing to it.
    takeCatcherDown();
    const auto area = highlightUI::GameArea::rect();
    _blankSprite = std::make_shared<platform::Sprite>();
    auto& g = *_blankSprite->graphics();
    // Nearly transparent, but the filled shape gives the sprite an area that can be tapped.
    g.beginFill(0x000000, 0.00001);
    g.drawRect(area.x, area.y, area.width, area.height);
    g.endFill();
    _blankSpriteComponent = r51core::ui::UIComponent::create<r51core::ui::UIComponent>(
        std::static_pointer_cast<platform::DisplayObject>(_blankSprite));
    if (const auto& layer = vess::ui::LayerEnum::popupTooltipLayer()) {
        layer->addComponent(_blankSpriteComponent);
    } else if (auto* stage = r51core::device::StageReference::stage()) {
        // Before the layers exist the stage itself is the top of the display list.
        stage->addChild(_blankSprite);
    }
    catcherClick_ = _blankSprite->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
        if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) {
            onCatcherClick(*mouse);
        }
    });
}

// Tests the parent, so it turns false after the tap although the sprite is still held.
bool DismissableArrow::catcherShown() const {
    return _blankSprite && _blankSprite->parent() != nullptr;
}

void DismissableArrow::onCatcherClick(platform::MouseEvent& event) {
    using r51core::device::StageReference;
    // Scales the catcher's local units to stage pixels, the space of _permissibleRect: with a
    // scale of 2, a tap at local 50 is compared as 100.
    const double x = event.localX * StageReference::stageUIscaleX();
    const double y = event.localY * StageReference::stageUIscaleY();
    // Strictly inside: a tap on the edge of the target dismisses the arrow but is not the target's.
    const bool inside = _permissibleRect && _permissibleRect->left() < x && x < _permissibleRect->right() &&
                        _permissibleRect->top() < y && y < _permissibleRect->bottom();
    // The handler may release the last outside reference to this arrow, and the lines after it
    // still use members.
    auto self = shared_from_this();
    if (inside && _clickHandler) {
        _clickHandler(event);
    }
    // Not takeCatcherDown(): this runs inside the catcher's own click listener, which that would
    // drop together with the sprite.
    takeCatcherOff();
    setVisible(false);
}

void DismissableArrow::takeCatcherOff() {
    if (_blankSpriteComponent && _blankSpriteComponent->parent() != nullptr) {
        _blankSpriteComponent->parent()->removeComponent(*_blankSpriteComponent);
    }
    // Covers a sprite added straight to the stage; skipped if it is already detached.
    if (_blankSprite && _blankSprite->parent() != nullptr) {
        _blankSprite->parent()->removeChild(_blankSprite.get());
    }
}

void DismissableArrow::takeCatcherDown() {
    catcherClick_ = platform::ScopedListener();
    takeCatcherOff();
    _blankSpriteComponent.reset();
    _blankSprite.reset();
}

void DismissableArrow::dispose() {
    TutorialArrow::dispose();
    takeCatcherDown();
    // Releases whatever the handler captured.
    _clickHandler = nullptr;
}

} // namespace vess::tutorial::ui
