/*
 * Puts two steps in front of the base field's drawing: an optional shrink of the line and a shift
 * to whole stage pixels. The shrink remembers the text and width it last fitted, so unchanged
 * draws skip the measuring. The shift is worked out anew for each draw and leaves the field's own
 * position alone.
 */
#include "assets/data/TextFieldGPU.h"

#include <cmath>

#include "platform/gpu/Painter.h"
#include "platform/gpu/Stage.h"
#include "platform/text/FontResolver.h"

namespace assets::data {

TextFieldGPU::TextFieldGPU(std::int32_t width, std::int32_t height, std::string text, std::string fontName,
                           double fontSize, std::uint32_t color, bool bold)
    : TextField(width, height, std::move(text), std::move(fontName), fontSize, color, bold) {}

double TextFieldGPU::lineWidth(double size) const {
    return platform::FontResolver::instance().measure(text(), fontName(), size, bold()).width;
}

double TextFieldGPU::lineHeight(double size) const {
    return platform::FontResolver::instance()
        .measure(text().empty() ? "X" : text(), fontName(), size, bold())
        .height;
}

void TextFieldGPU::setAutoScale(bool on) {
    autoScale_ = on;
    autoScaleFrom_ = fontSize();
    // A width of -1 marks the fit as out of date, so the next draw measures again even if the text
    // is the same.
    shrunkWidth_ = -1;
}

void TextFieldGPU::shrinkLineToFit(double startingSize) {
    // Each pass starts again from the starting size, as a native field redrawn from its format does.
    double size = std::isfinite(startingSize) ? std::trunc(startingSize) : 0;
    if (size > 0) {
        setFontSize(size);
    }
    const double heightBefore = lineHeight(fontSize());
    const double sizeBefore = fontSize();
    // `size` runs one step ahead of the applied font size. Starting at 12 with a line that first
    // fits at 10, the passes apply 12, 11 and 10, and the loop ends with `size` at 9.
    while (lineWidth(fontSize()) > boxWidth() && size > 4) {
        setFontSize(size);
        size -= 1;
    }
    shrunkText_ = text();
    shrunkWidth_ = boxWidth();
    if (fontSize() != sizeBefore && alignTextToBottomOfLine_) {
        setY(y() + std::fabs(heightBefore - lineHeight(fontSize())));
    }
}

platform::Point TextFieldGPU::pixelSnapOffset() {
    if (!pixelSnapping_ || stage() == nullptr || !picture()) {
        return {0, 0};
    }
    const auto m = getTransformationMatrix(stage());
    return {std::floor(m.tx + 0.5) - m.tx, std::floor(m.ty + 0.5) - m.ty};
}

void TextFieldGPU::render(platform::gpu::Painter& painter) {
    if (autoScale_ && (text() != shrunkText_ || boxWidth() != shrunkWidth_)) {
        shrinkLineToFit(autoScaleFrom_);
    }
    const platform::Point snap = pixelSnapOffset();
    if (snap.x == 0 && snap.y == 0) {
        TextField::render(painter);
        return;
    }
    // The shift lives only in the pushed state; without the matching pop, whatever is drawn next
    // would be shifted too.
    painter.pushState();
    auto& m = painter.state().matrix;
    m = m * platform::render::Affine{1, 0, 0, 1, float(snap.x), float(snap.y)};
    TextField::render(painter);
    painter.popState();
}

} // namespace assets::data
