#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Point.h"
#include "platform/gpu/TextField.h"

namespace assets::data {

// The GPU text field of bundles: keeps its drawn text on whole stage pixels, and can shrink a single
// line until it fits its box (measured as the field measures its lines).
class TextFieldGPU : public platform::gpu::TextField {
public:
    TextFieldGPU(std::int32_t width, std::int32_t height, std::string text, std::string fontName = "Verdana",
                 double fontSize = 12, std::uint32_t color = 0, bool bold = false);

    [[nodiscard]] bool pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(bool on) { pixelSnapping_ = on; }
    [[nodiscard]] bool alignTextToBottomOfLine() const { return alignTextToBottomOfLine_; }
    void setAlignTextToBottomOfLine(bool on) { alignTextToBottomOfLine_ = on; }

    // Automatic text scaling: off unless a caller switches it on; each draw then shrinks the line
    // from the size set at that moment when its text or width changed.
    [[nodiscard]] bool autoScale() const { return autoScale_; }
    void setAutoScale(bool on);
    // The shrink loop: from the starting size cut to a whole number, while the line is wider than
    // the box and the size above 4, apply the size and lower it by one; so 5 is the least applied.
    void shrinkLineToFit(double startingSize);

    // Where the drawn picture moves so that it falls on whole stage pixels (halves upward); (0, 0)
    // with snapping off, without a picture or off the stage.
    [[nodiscard]] platform::Point pixelSnapOffset();

    void render(platform::gpu::Painter& painter) override;

private:
    [[nodiscard]] double lineWidth(double size) const;
    [[nodiscard]] double lineHeight(double size) const;

    bool pixelSnapping_ = true;
    bool alignTextToBottomOfLine_ = false;
    bool autoScale_ = false;
    double autoScaleFrom_ = 12;
    std::string shrunkText_;
    double shrunkWidth_ = -1;
};

} // namespace assets::data
