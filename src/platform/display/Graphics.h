#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

class BitmapData;
class DisplayObject;

// Vector drawing, recorded as a command list that the renderer replays. The list is also flattened
// here into polygons (curves and round shapes become line segments) for bounds and shape hit tests;
// the renderer may use the same flattening (`geometry()`) or tessellate the commands itself.
//
// Semantics: a fill runs from a begin*Fill to the next begin*Fill, endFill or clear; its contours
// are filled with the even-odd rule and each is closed implicitly. Lines are stroked with the line
// style in force when they are drawn; a thickness that is NaN (the default) draws no line, 0 draws a
// hairline.
// GCC 12 with sanitizers reports the implicit moves of the fill variant's inactive alternatives as
// "may be used uninitialized"; a known false positive for std::variant members.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
class Graphics {
public:
    struct SolidFill {
        std::uint32_t color = 0; // 0xRRGGBB
        double alpha = 1;
    };
    struct GradientFill {
        std::string type = "linear"; // "linear" or "radial"
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas;
        std::vector<int> ratios; // 0..255
        Matrix matrix;
        std::string spreadMethod = "pad";
        std::string interpolationMethod = "rgb";
        double focalPointRatio = 0;
    };
    struct BitmapFill {
        std::shared_ptr<BitmapData> bitmap;
        Matrix matrix;
        bool repeat = true;
        bool smooth = false;
    };
    using Fill = std::variant<SolidFill, GradientFill, BitmapFill>;

    struct LineStyle {
        double thickness = std::numeric_limits<double>::quiet_NaN();
        std::uint32_t color = 0;
        double alpha = 1;
        bool pixelHinting = false;
        std::string scaleMode = "normal";
        std::string caps = "round";   // "none", "round", "square"
        std::string joints = "round"; // "round", "bevel", "miter"
        double miterLimit = 3;
        [[nodiscard]] bool draws() const { return !std::isnan(thickness); }
    };

    // --- the recorded commands
    struct BeginFill {
        Fill fill;
    };
    struct EndFill {};
    struct SetLineStyle {
        LineStyle style;
    };
    struct MoveTo {
        double x, y;
    };
    struct LineTo {
        double x, y;
    };
    struct CurveTo {
        double controlX, controlY, anchorX, anchorY;
    };
    struct DrawRect {
        double x, y, width, height;
    };
    struct DrawRoundRect {
        double x, y, width, height, ellipseWidth, ellipseHeight;
    };
    struct DrawEllipse {
        double x, y, width, height; // bounding box, as the runtime's drawEllipse
    };
    using Command = std::variant<BeginFill, EndFill, SetLineStyle, MoveTo, LineTo, CurveTo, DrawRect,
                                 DrawRoundRect, DrawEllipse>;

    // --- the flattened form
    struct FillGeometry {
        Fill fill;
        std::vector<std::vector<Point>> contours; // each closed implicitly, even-odd
    };
    struct StrokeGeometry {
        LineStyle style;
        std::vector<Point> points;
        bool closed = false;
    };
    struct Geometry {
        std::vector<FillGeometry> fills;     // in drawing order
        std::vector<StrokeGeometry> strokes; // in drawing order, drawn above the fills they follow
        Rectangle fillBounds;                // union of the fills and the stroke centre lines
        Rectangle strokeBounds;              // also covering half the line thickness
    };

    Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void beginFill(std::uint32_t color, double alpha = 1);
    void beginGradientFill(const std::string& type, std::vector<std::uint32_t> colors,
                           std::vector<double> alphas, std::vector<int> ratios,
                           const Matrix& matrix = Matrix(), const std::string& spreadMethod = "pad",
                           const std::string& interpolationMethod = "rgb", double focalPointRatio = 0);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = Matrix(),
                         bool repeat = true, bool smooth = false);
    void endFill();
    void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t color = 0,
                   double alpha = 1, bool pixelHinting = false, const std::string& scaleMode = "normal",
                   const std::string& caps = "round", const std::string& joints = "round",
                   double miterLimit = 3);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void clear();

    [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }
    [[nodiscard]] bool empty() const { return commands_.empty(); }
    // Changes with every command and every clear.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    [[nodiscard]] const Geometry& geometry() const;

    // Whether the point (in the owner's coordinates) lies in a fill or on a line.
    [[nodiscard]] bool hitTest(double x, double y) const;

private:
    friend class Shape;
    friend class Sprite;
    void record(Command c);

    std::vector<Command> commands_;
    std::uint64_t version_ = 0;
    mutable std::unique_ptr<Geometry> geometry_; // built on demand, dropped on change
    DisplayObject* owner_ = nullptr;             // plain pointer: the owner holds this object by value
};

} // namespace platform
