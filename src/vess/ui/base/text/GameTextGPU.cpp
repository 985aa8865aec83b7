/*
 * Finds the largest stepped-down font size at which a GPU field's text fits a width, working on a
 * shared display-list field and writing back only the result. The shared field keeps its state
 * from one call to the next, so each call first sets box, format and text on it and only then
 * reads a width.
 */
#include "vess/ui/base/text/GameTextGPU.h"

#include <cmath>
#include <memory>

#include "platform/core/IntConversion.h"
#include "platform/gpu/TextField.h"
#include "platform/text/TextField.h"

namespace vess::ui {

namespace {

platform::TextField& ruler() {
    static const auto field = std::make_shared<platform::TextField>();
    return *field;
}

} // namespace

bool GameTextGPU::shrinkTextSizeToWidth(platform::gpu::TextField& gpuField, double maxWidth,
                                        unsigned decrementBy, unsigned minSize,
                                        bool alignTextToBottomOfLine) {
    platform::TextFormat format(gpuField.fontName(), gpuField.fontSize(), gpuField.color(), gpuField.bold(),
                                false, false, gpuField.hAlign());
    auto& r = ruler();
    r.setAutoSize("none");
    r.setDefaultTextFormat(format);
    r.setWidth(gpuField.boxWidth());
    r.setHeight(gpuField.boxHeight());
    r.setSelectable(false);
    r.setMultiline(false);
    r.setWordWrap(false);
    r.setText(gpuField.text());
    r.setTextFormat(format);
    r.setEmbedFonts(true);
    // The GPU field's own filters widen its picture, not its text: the measure leaves them out.
    r.setX(gpuField.x());
    r.setY(gpuField.y());
    if (maxWidth <= 0)
        maxWidth = gpuField.boxWidth();

    unsigned size = platform::toUint32(format.size.value_or(0));
    const unsigned start = size;
    // Auto-sizing starts only now, after the box was set: from here width() follows the text
    // instead of the fixed box, which is what the loop needs.
    r.setAutoSize("left");
    const double heightBefore = gpuField.boxHeight();
    // With size 20, step 2 and a text that first fits at 16, the loop runs twice and leaves size
    // at 16.
    while (r.width() > maxWidth && size > minSize) {
        // An unsigned size must not wrap below zero.
        size = size > decrementBy ? size - decrementBy : 0;
        format.size = size;
        r.setTextFormat(format);
        r.setDefaultTextFormat(format);
    }
    if (size == start)
        return false;
    gpuField.setFontSize(size);
    gpuField.setHeight(r.height());
    // The top moves down by the height difference, so a box going from 40 to 34 starts 6 lower and
    // keeps its bottom edge.
    if (alignTextToBottomOfLine)
        gpuField.setY(gpuField.y() + std::abs(heightBefore - r.height()));
    return true;
}

} // namespace vess::ui
