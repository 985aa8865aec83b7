/*
 * A sprite that adds up the space its children take along one axis in currentPos and decides when
 * alignChildren runs. That happens on first reaching the stage, on each addChild while there,
 * after a batch of entries, and once all awaited assets are ready. The width and height setters
 * draw invisible strips, while the getters prefer the explicit sizes.
 */
#include "r51core/ui/base/align/Box.h"

#include <cmath>

#include "platform/core/Event.h"
#include "platform/core/IntConversion.h"
#include "platform/core/ProcessReset.h"
#include "r51core/assets/content/AssetWaiter.h"
#include "r51core/assets/content/WaitingForAssetsGenericObject.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/utils/ClipUtils.h"

namespace r51core::ui {

namespace {

// One value for all boxes, set back to a fresh Value by the registered callback.
platform::amf::Value& defaultFontParams() {
    static platform::amf::Value params;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("r51core::ui::Box", [] { params = platform::amf::Value(); });
    return params;
}

} // namespace

Box::Box(std::int32_t spacing, std::string align, std::string addProp)
    : spacing(spacing), align(std::move(align)), addProp(std::move(addProp)) {
    // A callable rather than a method: the box is not yet shared while it is being made.
    addedToStage_ =
        addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onAddedToStage(); });
}

Box::~Box() = default;

void Box::onAddedToStage() {
    addedToStage_.reset(); // once
    alignChildren();
}

void Box::setDefaultFontParams(platform::amf::Value value) {
    defaultFontParams() = std::move(value);
}

const platform::amf::Value& Box::fontParams() {
    // Taken from the shared default on first use and then kept, so a later setDefaultFontParams
    // reaches only boxes whose own parameters are still nullish.
    if (fontParams_.isNullish()) {
        fontParams_ = defaultFontParams();
    }
    return fontParams_;
}

std::int32_t Box::roundToPixel(double v) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give
    // -3.
    return platform::toInt32(std::floor(v + 0.5));
}

double Box::reportedWidth(const platform::DisplayObject& o) {
    // A nested box is measured through its own width(), so its explicitWidth counts when it has
    // one.
    if (const auto* box = dynamic_cast<const Box*>(&o)) {
        return box->width();
    }
    return o.width();
}

double Box::reportedHeight(const platform::DisplayObject& o) {
    if (const auto* box = dynamic_cast<const Box*>(&o)) {
        return box->height();
    }
    return o.height();
}

std::shared_ptr<platform::DisplayObject> Box::addChild(std::shared_ptr<platform::DisplayObject> child) {
    if (!child) {
        return Sprite::addChild(std::move(child)); // the container's null-child error
    }
    // Any addProp other than PROPERTY_HEIGHT measures the width. Each step is rounded by itself
    // and includes the spacing: with spacing 5, widths 10.4 and 20 move currentPos to 15 and then
    // 40.
    const double size = addProp == PROPERTY_HEIGHT ? reportedHeight(*child) : reportedWidth(*child);
    currentPos += roundToPixel(size + spacing);
    Sprite::addChild(child);
    // Off the stage the work is left to onAddedToStage, so filling a new box does not align it
    // once per child.
    if (isOnStage()) {
        alignChildren();
    }
    return child;
}

std::shared_ptr<platform::DisplayObject> Box::addChildAbsolute(std::shared_ptr<platform::DisplayObject> child,
                                                               int index) {
    // Both branches bypass Box::addChild, so the child neither moves currentPos nor starts an
    // alignment. A negative index appends.
    if (index < 0) {
        return Sprite::addChild(std::move(child));
    }
    return Sprite::addChildAt(std::move(child), index);
}

void Box::parseArray(const std::vector<Entry>& contents, double textFieldWidth) {
    for (const auto& entry : contents) {
        if (const auto* text = std::get_if<std::string>(&entry)) {
            auto field = CustomTextField::createTextFieldParams(*text, fontParams());
            // Zero means no width was asked for, and the field keeps the one it was created with.
            if (textFieldWidth != 0) {
                field->setWidth(textFieldWidth);
            }
            addChild(field);
        } else if (const auto* object = std::get_if<std::shared_ptr<platform::DisplayObject>>(&entry);
                   object != nullptr && *object) {
            addChild(*object);
        }
    }
    // Runs off the stage too, where the addChild calls above have not aligned anything.
    alignChildren();
}

void Box::setChildrenToAlign(const std::vector<Awaited>& children) {
    for (const auto& awaited : children) {
        std::shared_ptr<assets::AssetWaiter> waiter;
        bool ready = false;
        bool counted = false;
        if (const auto* sprite = std::get_if<std::shared_ptr<assets::WaitingForAssetsSprite>>(&awaited);
            sprite != nullptr && *sprite) {
            counted = true;
            ready = (*sprite)->isAllReady();
            waiter = (*sprite)->waiter;
        } else if (const auto* object =
                       std::get_if<std::shared_ptr<assets::WaitingForAssetsGenericObject>>(&awaited);
                   object != nullptr && *object) {
            counted = true;
            ready = (*object)->isAllReady();
            waiter = (*object)->waiter;
        }
        // Empty pointers are left out of the total, as no event would ever count them as ready.
        if (!counted) {
            continue;
        }
        ++childrenToAlign_;
        if (ready) {
            ++childrenReady_;
        } else if (waiter) {
            // The callback keeps an index, which stays right when the vector grows and moves its
            // elements.
            const std::size_t slot = readyListeners_.size();
            readyListeners_.emplace_back(
                waiter->addEventListener(assets::AssetWaiter::INSTANCES_COMPLETE_EVENT,
                                         [this, slot](platform::Event&) { onChildReady(slot); }));
        }
    }
    // With three awaited children of which one is ready, this compares 1 with 3 and leaves the
    // alignment to the second of the two events. An empty list on a new box compares 0 with 0 and
    // aligns at once.
    if (childrenReady_ == childrenToAlign_) {
        alignChildren();
    }
}

void Box::onChildReady(std::size_t slot) {
    // Dropping the subscription first keeps a repeated event of the same waiter from being counted
    // twice.
    readyListeners_[slot].reset();
    ++childrenReady_;
    if (childrenReady_ == childrenToAlign_) {
        alignChildren();
    }
}

void Box::finalAlign() {
    alignChildren();
    alignable_ = false;
}

void Box::invalidate() {
    currentPos = 0;
    // The copy holds the children alive and in order while removeChildren empties the box.
    // Re-adding them builds currentPos up again from zero; children that came through
    // addChildAbsolute now count as well.
    const std::vector<std::shared_ptr<platform::DisplayObject>> all = children();
    removeChildren();
    for (const auto& child : all) {
        addChild(child);
    }
    alignChildren();
}

void Box::clear() {
    removeChildren();
    currentPos = 0;
    setWidth(0);
    setHeight(0);
}

double Box::width() const {
    // NaN marks an explicit width that is not set; zero is a real value and is returned.
    return std::isnan(explicitWidth) ? Sprite::width() : explicitWidth;
}

double Box::height() const {
    return std::isnan(explicitHeight) ? Sprite::height() : explicitHeight;
}

void Box::setWidth(double value) {
    if (value == 0 || std::isnan(value)) {
        return; // nothing to draw
    }
    // A transparent strip one pixel high stretches the measured bounds without showing. It can
    // only widen them: over content 120 wide from x 0, a value of 300 makes Sprite::width() 300,
    // while 50 leaves 120. explicitWidth is not touched.
    graphics()->beginFill(0, 0);
    graphics()->drawRect(0, 0, value, 1);
    graphics()->endFill();
}

void Box::setHeight(double value) {
    if (value == 0 || std::isnan(value)) {
        return;
    }
    // The same strip turned upright, one pixel wide, so that it adds height and next to no width.
    graphics()->beginFill(0, 0);
    graphics()->drawRect(0, 0, 1, value);
    graphics()->endFill();
}

void Box::centerXToSibling(const platform::DisplayObject& stationary) {
    ClipUtils::centerXToSibling(stationary, *this);
}

void Box::centerYToSibling(const platform::DisplayObject& stationary) {
    ClipUtils::centerYToSibling(stationary, *this);
}

} // namespace r51core::ui
