/*
 * Turns authored text fields into custom ones and makes text fit a given space. Conversion can
 * carry over the authored scale and adapts filter sizes with one factor shared by all fields. The
 * shrinking methods run the same loop with different measures and limits; their result says
 * whether the font size changed, not whether the text now fits. scaleWidthToRect instead leaves
 * the font size alone and scales the field.
 */
#include "vess/ui/base/text/GameText.h"

#include <cmath>
#include <limits>

#include "platform/core/IntConversion.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/text/TextField.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/utils/Layout.h"

namespace vess::ui {

bool GameText::readjustFilters = true;
// NaN means not worked out yet. The first conversion that needs the factor stores it, and later
// ones reuse it even if the device's scales have changed since.
double GameText::scaleFactor = std::numeric_limits<double>::quiet_NaN();

namespace {

// The constant exists only to run the registration at start-up. The reset must repeat the initial
// values above, and a new static needs its line here too.
[[maybe_unused]] const bool tracked = platform::ProcessReset::track("vess::ui::GameText", [] {
    GameText::readjustFilters = true;
    GameText::scaleFactor = std::numeric_limits<double>::quiet_NaN();
});

// The shared loop: test, then step; the format goes onto all of the text and becomes the default.
template <class Measure>
bool fitLoop(platform::TextField& field, Measure measure, double limit, unsigned step, unsigned minSize) {
    platform::TextFormat format = field.defaultTextFormat();
    // A format without a size counts as 0, which is never above the minimum, so such a field is
    // left unchanged.
    unsigned size = platform::toUint32(format.size.value_or(0));
    bool changed = false;
    // The measure must read the field afresh on each pass, and the step must be above 0 or the
    // size would never fall. The minimum is tested before stepping, so the last step may pass it:
    // from 15 by 2 with minimum 10 the sizes are 13, 11 and 9.
    while (measure() > limit && size > minSize) {
        // An unsigned size must not wrap below zero, where the loop would run on.
        size = size > step ? size - step : 0;
        format.size = size;
        field.setTextFormat(format);
        field.setDefaultTextFormat(format);
        changed = true;
    }
    return changed;
}

} // namespace

GameText::FieldPtr GameText::createFromChild(platform::DisplayObjectContainer* parent,
                                             const std::string& instanceName,
                                             const std::optional<std::string>& text,
                                             const std::string& overrideFont, bool replaceOriginal,
                                             bool preserveScale) {
    if (parent == nullptr || instanceName.empty())
        return nullptr;
    // A missing child and a child that is no text field both end in null.
    auto tf = std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(instanceName));
    if (!tf)
        return nullptr;
    auto field = createFromTextField(tf, overrideFont, replaceOriginal, preserveScale);
    // No value leaves the text as the conversion made it; an empty string empties the field.
    if (field && text)
        field->setText(*text);
    return field;
}

GameText::FieldPtr GameText::createFromTextField(const std::shared_ptr<platform::TextField>& tf,
                                                 const std::string& overrideFont, bool replaceOriginal,
                                                 bool preserveScale) {
    if (!tf)
        return nullptr;
    // A field already converted comes back as it is, with font and scale arguments ignored. Going
    // on would also multiply its filter sizes a second time.
    if (auto already = std::dynamic_pointer_cast<r51core::ui::CustomTextField>(tf))
        return already;
    auto field = r51core::ui::CustomTextField::createFromTextField(tf, overrideFont, replaceOriginal);
    if (preserveScale) {
        // The box stays the authored one on screen; the text is drawn at the authored scale.
        double sx = tf->scaleX();
        double sy = tf->scaleY();
        // A box 200 wide with an authored scale of 2 is set to 100, which drawn at 2 is 200 again.
        field->setWidth(field->width() / sx);
        field->setHeight(field->height() / sy);
        field->setScaleX(sx);
        field->setScaleY(sy);
    }
    if (readjustFilters) {
        if (std::isnan(scaleFactor)) {
            auto& device = r51core::managers::DeviceConfigManager::instance();
            // A content scale of 3 with a UI scale of 2 gives 1.5, so a blur of 4 becomes 6.
            scaleFactor = device.getContentScaleFactor() / device.getUIScaleFactor();
        }
        adjustFilters(field.get(), scaleFactor);
    }
    return field;
}

void GameText::adjustFilters(platform::TextField* textField, double scale) {
    // The sizes are multiplied, not set, so repeated calls on one field add up: at 1.5 a blur of 4
    // becomes 6, then 9. A scale of 1 would change nothing and skips the work.
    if (textField == nullptr || !readjustFilters || scale == 1)
        return;
    auto list = textField->filters();
    for (auto& f : list) {
        // Filters of other kinds stay in the list unchanged, and only the drop shadow has a
        // distance to scale.
        if (auto* glow = dynamic_cast<platform::GlowFilter*>(f.get())) {
            glow->blurX *= scale;
            glow->blurY *= scale;
        } else if (auto* blur = dynamic_cast<platform::BlurFilter*>(f.get())) {
            blur->blurX *= scale;
            blur->blurY *= scale;
        } else if (auto* shadow = dynamic_cast<platform::DropShadowFilter*>(f.get())) {
            shadow->blurX *= scale;
            shadow->blurY *= scale;
            shadow->distance *= scale;
        }
    }
    // The field keeps copies: the changed list must be given back.
    textField->setFilters(list);
}

bool GameText::shrinkTextSizeToWidth(platform::TextField& textField, double maxWidth, unsigned decrementBy,
                                     unsigned minSize, bool alignTextToBottomOfLine) {
    // Limit and measured width are both cut to whole numbers, so a width of 100.7 passes a limit
    // of 100.
    const unsigned limit = platform::toUint32(maxWidth);
    const std::string autoSize = textField.autoSize();
    // Without word wrap the box then follows the text's width.
    textField.setAutoSize("left");
    const double heightBefore = textField.height();
    bool changed = fitLoop(
        textField, [&] { return static_cast<double>(platform::toUint32(textField.width())); }, limit,
        decrementBy, minSize);
    // The caller's mode returns before the width is set, so the width is applied under that mode.
    // The box ends at the limit even when the text did not shrink.
    textField.setAutoSize(autoSize);
    textField.setWidth(limit);
    // Moves the field down by the height it lost: at y 10, going from height 30 to 24 gives y 16,
    // and the bottom edge stays at 40.
    if (alignTextToBottomOfLine)
        textField.setY(textField.y() + std::abs(heightBefore - textField.height()));
    return changed;
}

bool GameText::shrinkTextSizeToHeight(platform::TextField& textField, double maxHeight, unsigned decrementBy,
                                      unsigned minSize) {
    // Measures the box, not the text, so the box height must follow the font size. With a fixed
    // box that is too tall, the loop would run down to the minimum.
    return fitLoop(
        textField, [&] { return textField.height(); }, platform::toUint32(maxHeight), decrementBy, minSize);
}

bool GameText::shrinkTextSizeToTextHeight(platform::TextField& textField, double maxHeight,
                                          unsigned decrementBy, unsigned minSize,
                                          bool alignTextToBottomOfLine) {
    const double heightBefore = textField.height();
    bool changed = fitLoop(
        textField, [&] { return textField.textHeight(); }, platform::toUint32(maxHeight), decrementBy,
        minSize);
    // The shift comes from the box height, so a box that kept its height does not move.
    if (alignTextToBottomOfLine)
        textField.setY(textField.y() + std::abs(heightBefore - textField.height()));
    return changed;
}

bool GameText::autoSizeHeight(platform::TextField& textField, unsigned decrementBy, unsigned minSize) {
    // Taken once before the loop, so a box that shrinks with its text cannot lower its own limit.
    // A box 40 high allows text up to 36.
    const double limit = textField.height() - 4;
    return fitLoop(
        textField, [&] { return textField.textHeight(); }, limit, decrementBy, minSize);
}

namespace {

// Placed by the alignment flags; 0 leaves the field where the fit left it.
void alignInBounds(platform::TextField& field, const platform::Rectangle& bounds, unsigned align) {
    if (align != 0)
        r51core::ui::Align::alignTo(&field, bounds, align);
}

platform::Rectangle boundsInParent(const platform::TextField& field) {
    // The parent's coordinates are the ones the field's own x and y use; a field without a parent
    // is measured in its own.
    return field.getBounds(
        field.parent() != nullptr ? static_cast<const platform::DisplayObject*>(field.parent()) : &field);
}

} // namespace

bool GameText::shrinkHeightToRect(platform::TextField* textField, std::optional<platform::Rectangle> bounds,
                                  unsigned align, const std::optional<std::string>& autoSize,
                                  unsigned decrementBy, unsigned minSize) {
    if (textField == nullptr)
        return false;
    if (!bounds) {
        platform::Rectangle b = boundsInParent(*textField);
        // Without bounds the field's own box is used, less 2 on each side: 100 by 40 becomes 96 by
        // 36.
        bounds = platform::Rectangle(b.x + 2, b.y + 2, b.width - 4, b.height - 4);
    }
    bool changed = fitLoop(
        *textField, [&] { return textField->textHeight(); }, bounds->height, decrementBy, minSize);
    // The mode changes only after the fit, so the loop measured under the old one. Alignment comes
    // last because a new mode can resize the box.
    if (autoSize)
        textField->setAutoSize(*autoSize);
    alignInBounds(*textField, *bounds, align);
    return changed;
}

bool GameText::shrinkWidthToRect(platform::TextField* textField, std::optional<platform::Rectangle> bounds,
                                 unsigned align, const std::optional<std::string>& autoSize,
                                 unsigned decrementBy, unsigned minSize) {
    if (textField == nullptr)
        return false;
    if (!bounds) {
        platform::Rectangle b = boundsInParent(*textField);
        // Only the width is reduced here; position and height stay those of the box.
        bounds = platform::Rectangle(b.x, b.y, b.width - 4, b.height);
    }
    bool changed = fitLoop(
        *textField, [&] { return textField->textWidth(); }, bounds->width, decrementBy, minSize);
    if (autoSize)
        textField->setAutoSize(*autoSize);
    double leading = textField->defaultTextFormat().leading.value_or(0);
    // A shrunk single line gets a box without its leading, so that space does not count when the
    // field is aligned: text height 30 with leading 6 gives 28.
    if (changed && textField->numLines() == 1 && leading > 0)
        textField->setHeight(textField->textHeight() - leading + 4);
    alignInBounds(*textField, *bounds, align);
    return changed;
}

void GameText::scaleWidthToRect(platform::TextField* textField, std::optional<platform::Rectangle> bounds,
                                unsigned, const std::optional<std::string>&) {
    if (textField == nullptr)
        return;
    // The box is read before its width changes below, so the target is the original one. The two
    // unnamed parameters have no effect: the field is always centred.
    if (!bounds)
        bounds = boundsInParent(*textField);
    // Narrows the box to its text first, so that the scaling works from the text's width and not
    // from empty space beside it.
    textField->setWidth(textField->textWidth() + 4);
    r51core::ui::Layout::scale(textField, bounds->width, bounds->height, r51core::ui::Layout::WIDTH_ASPECT);
    r51core::ui::Align::alignTo(textField, *bounds,
                                r51core::ui::Align::CENTER_X2 | r51core::ui::Align::CENTER_Y);
}

} // namespace vess::ui
