#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

class Texture;

// A filter drawn into a text field's picture when it is made (the runtime's bitmap filters):
// blur, glow around the glyphs, or a shadow offset by distance along angle (degrees).
struct TextFilter {
    enum class Kind { Blur, Glow, DropShadow };
    Kind kind = Kind::Glow;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    double distance = 4;
    double angle = 45;
};

// Text in a box of `width` x `height`: font name (through the FontResolver), size, colour, bold,
// horizontal ("left", "center", "right") and vertical ("top", "center", "bottom") alignment,
// lines broken at "\n" and wrapped at the box's width. The text is drawn into a texture when it
// changes. Not touchable by default.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, std::string fontName = "Verdana",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string t);
    [[nodiscard]] const std::string& fontName() const { return fontName_; }
    void setFontName(std::string n);
    [[nodiscard]] double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    [[nodiscard]] bool bold() const { return bold_; }
    void setBold(bool b);
    [[nodiscard]] const std::string& hAlign() const { return hAlign_; }
    // Throws ArgumentError for an unknown alignment.
    void setHAlign(const std::string& a);
    [[nodiscard]] const std::string& vAlign() const { return vAlign_; }
    void setVAlign(const std::string& a);
    void setWidth(double w) override;
    void setHeight(double h) override;
    [[nodiscard]] double boxWidth() const { return w_; }
    [[nodiscard]] double boxHeight() const { return h_; }
    void setNativeFilters(std::vector<TextFilter> filters);
    [[nodiscard]] const std::vector<TextFilter>& nativeFilters() const { return filters_; }

    // Where the text lies inside the box (what a shrink-to-fit loop compares with the box).
    [[nodiscard]] Rectangle textBounds();
    // The lines the text breaks into at the current width.
    [[nodiscard]] std::vector<std::string> lines();
    // Called before each draw with the offset of the drawn picture inside the field, so that the
    // caller can snap it to whole pixels.
    void setOnBeforeDraw(std::function<void(TextField&, const Point& imageOffset)> fn) {
        onBeforeDraw_ = std::move(fn);
    }
    // The picture drawn for the current text (rebuilt when needed); null for an empty text.
    [[nodiscard]] std::shared_ptr<BitmapData> picture();
    [[nodiscard]] Point pictureOffset();

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    void dispose() override;

private:
    void invalidate() { dirty_ = true; }
    void rebuild();

    double w_;
    double h_;
    std::string text_;
    std::string fontName_;
    double fontSize_;
    std::uint32_t color_;
    bool bold_;
    std::string hAlign_ = "center";
    std::string vAlign_ = "center";
    std::vector<TextFilter> filters_;
    std::function<void(TextField&, const Point&)> onBeforeDraw_;

    bool dirty_ = true;
    std::shared_ptr<BitmapData> picture_;
    Point pictureOffset_;
    Rectangle textBounds_;
    std::vector<std::string> lines_;
    std::shared_ptr<Texture> texture_;
};

} // namespace platform::gpu
