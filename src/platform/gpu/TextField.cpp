/*
 * Turns text into a bitmap on the CPU and draws it as one textured quad. Setters call
 * invalidate(); the next render() or getter that finds dirty_ set runs rebuild(), which wraps the
 * text with lines(), places it by the alignments, applies the filters and stores picture_ with
 * pictureOffset_. The texture is made from the picture at drawing time and reused until a rebuild.
 * picture_ stays null when there is nothing to show, and callers have to expect that.
 */
#include "platform/gpu/TextField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Error.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Texture.h"
#include "platform/text/FontResolver.h"

namespace platform::gpu {

namespace {

// Two box-blur passes per axis on an alpha plane approximate the runtime's blur.
void blurAlpha(std::vector<float>& a, int w, int h, double blurX, double blurY) {
    std::vector<float> tmp(a.size());
    auto pass = [&](int radius, bool horizontal) {
        if (radius <= 0) {
            return;
        }
        int n = horizontal ? w : h;
        int lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> float& {
                return horizontal ? a[std::size_t(l) * std::size_t(w) + std::size_t(i)]
                                  : a[std::size_t(i) * std::size_t(w) + std::size_t(l)];
            };
            auto out = [&](int i) -> float& {
                return horizontal ? tmp[std::size_t(l) * std::size_t(w) + std::size_t(i)]
                                  : tmp[std::size_t(i) * std::size_t(w) + std::size_t(l)];
            };
            // The sum slides along the line, adding one pixel and dropping one per step, so the
            // cost does not grow with the radius. Pixels outside count as 0 while the divisor
            // stays, so edges fade. With radius 1, the row 0 0 3 0 0 becomes 0 1 1 1 0.
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                sum += (i >= 0 && i < n) ? at(i) : 0;
            }
            for (int i = 0; i < n; ++i) {
                out(i) = sum / float(2 * radius + 1);
                int drop = i - radius;
                int add = i + radius + 1;
                sum += (add < n ? at(add) : 0) - (drop >= 0 ? at(drop) : 0);
            }
        }
        // Makes this pass's output the input of the next.
        a.swap(tmp);
    };
    // The radius is half the blur, rounded down: a blur of 5 gives 2, and one below 2 leaves that
    // axis sharp.
    int rx = static_cast<int>(blurX / 2);
    int ry = static_cast<int>(blurY / 2);
    for (int k = 0; k < 2; ++k) {
        pass(rx, true);
        pass(ry, false);
    }
}

// Straight-alpha `src` over `dst`.
std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    double sa = (src >> 24) / 255.0;
    double da = (dst >> 24) / 255.0;
    double oa = sa + da * (1 - sa);
    // Two fully transparent pixels would otherwise divide by zero below.
    if (oa <= 0) {
        return 0;
    }
    // Colours are weighted by alpha and divided by the joint alpha, as the result is straight
    // again: 0x80FF0000 over 0xFF0000FF gives 0xFF80007F.
    auto ch = [&](int shift) {
        double s = ((src >> shift) & 0xFF) * sa;
        double d = ((dst >> shift) & 0xFF) * da * (1 - sa);
        return static_cast<std::uint32_t>(std::lround(std::clamp((s + d) / oa, 0.0, 255.0))) << shift;
    };
    return (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24) | ch(16) | ch(8) | ch(0);
}

} // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : w_(width), h_(height), text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize),
      color_(color & 0xFFFFFF), bold_(bold) {
    setTouchable(false);
}

TextField::~TextField() = default;

void TextField::setText(std::string t) {
    // Setting the same text again, as a program may do each frame, costs no rebuild.
    if (t != text_) {
        text_ = std::move(t);
        invalidate();
    }
}
void TextField::setFontName(std::string n) {
    fontName_ = std::move(n);
    invalidate();
}
void TextField::setFontSize(double s) {
    fontSize_ = s;
    invalidate();
}
void TextField::setColor(std::uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    invalidate();
}
void TextField::setBold(bool b) {
    bold_ = b;
    invalidate();
}
void TextField::setHAlign(const std::string& a) {
    // Checked before the change, so a refused name leaves the field as it was.
    if (a != "left" && a != "center" && a != "right") {
        throw ArgumentError("Invalid horizontal alignment: " + a);
    }
    hAlign_ = a;
    invalidate();
}
void TextField::setVAlign(const std::string& a) {
    if (a != "top" && a != "center" && a != "bottom") {
        throw ArgumentError("Invalid vertical alignment: " + a);
    }
    vAlign_ = a;
    invalidate();
}
void TextField::setWidth(double w) {
    // The width is the wrapping limit, so a change breaks the lines anew instead of scaling the
    // picture.
    w_ = std::max(0.0, w);
    invalidate();
}
void TextField::setHeight(double h) {
    h_ = std::max(0.0, h);
    invalidate();
}
void TextField::setNativeFilters(std::vector<TextFilter> filters) {
    filters_ = std::move(filters);
    invalidate();
}

std::vector<std::string> TextField::lines() {
    auto& fonts = FontResolver::instance();
    std::vector<std::string> out;
    std::size_t start = 0;
    // The <= lets an empty rest through as a line: empty text gives one empty line, and "a"
    // followed by a newline gives "a" and an empty one.
    while (start <= text_.size()) {
        std::size_t nl = text_.find('\n', start);
        std::string para = text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Greedy wrap at spaces; a single word wider than the box stays whole on its line.
        std::string line;
        std::size_t i = 0;
        while (i <= para.size()) {
            std::size_t sp = para.find(' ', i);
            std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            // If "aa bb" fits the width and "aa bb cc" does not, "aa bb" is stored and "cc" opens
            // the next line.
            if (!line.empty() && fonts.measure(candidate, fontName_, fontSize_, bold_).width > w_) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (sp == std::string::npos) {
                break;
            }
            i = sp + 1;
        }
        out.push_back(line);
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
    }
    return out;
}

void TextField::rebuild() {
    dirty_ = false;
    picture_.reset();
    lines_ = lines();
    auto& fonts = FontResolver::instance();
    // One height serves all lines, so an empty line takes as much room as a full one.
    double lineHeight = fonts.measure("X", fontName_, fontSize_, bold_).height;
    double textW = 0;
    std::vector<double> widths;
    for (const auto& l : lines_) {
        widths.push_back(fonts.measure(l, fontName_, fontSize_, bold_).width);
        textW = std::max(textW, widths.back());
    }
    double textH = lineHeight * double(lines_.size());
    // Places the block of lines in the box: 120 wide in a box of 200, it starts at 40 when centred
    // and 80 at the right. Text wider than the box gives a negative start unless it is
    // left-aligned.
    double ox = hAlign_ == "left" ? 0 : hAlign_ == "right" ? w_ - textW : (w_ - textW) / 2;
    double oy = vAlign_ == "top" ? 0 : vAlign_ == "bottom" ? h_ - textH : (h_ - textH) / 2;
    textBounds_ = {ox, oy, textW, textH};
    // textBounds_ is already set here, so it stays valid for a text without a picture.
    if (text_.empty() || textW <= 0) {
        return;
    }
    // Room around the glyphs for what the filters draw.
    int pad = 0;
    for (const auto& f : filters_) {
        // The full blur is the reach because two passes of half of it each spread the alpha. A
        // blur of 4 with a shadow distance of 3 gives 7, and a pad of 8 on each side.
        double reach = std::max(f.blurX, f.blurY) + (f.kind == TextFilter::Kind::DropShadow ? f.distance : 0);
        pad = std::max(pad, static_cast<int>(std::ceil(reach)) + 1);
    }
    int W = std::clamp(static_cast<int>(std::ceil(textW)) + 2 * pad, 1, BitmapData::MAX_SIDE);
    int H = std::clamp(static_cast<int>(std::ceil(textH)) + 2 * pad, 1, BitmapData::MAX_SIDE);
    auto glyphs = std::make_shared<BitmapData>(W, H, true, 0);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto line = fonts.renderLine(lines_[i], fontName_, fontSize_, bold_, color_);
        if (!line) {
            continue;
        }
        // Aligns a line within the block, while ox places the block in the box: a centred line of
        // 60 in a block of 120 starts at 30.
        double lx = hAlign_ == "left" ? 0 : hAlign_ == "right" ? textW - widths[i] : (textW - widths[i]) / 2;
        glyphs->copyPixels(*line, line->rect(),
                           Point(std::round(lx) + pad, std::round(lineHeight * double(i)) + pad), true);
    }
    // Filters draw below the glyphs in their order; a blur applies to the glyphs themselves.
    std::vector<std::uint32_t> result = glyphs->pixels();
    std::vector<std::uint32_t> under(result.size(), 0);
    for (const auto& f : filters_) {
        std::vector<float> alpha(result.size());
        for (std::size_t i = 0; i < result.size(); ++i) {
            // Reads the glyphs' own pixels, which stay unchanged until the loop is over, so each
            // filter starts from the sharp text and not from the result of the one before.
            alpha[i] = float(glyphs->pixels()[i] >> 24) / 255.0f;
        }
        blurAlpha(alpha, W, H, f.blurX, f.blurY);
        if (f.kind == TextFilter::Kind::Blur) {
            for (std::size_t i = 0; i < result.size(); ++i) {
                auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha[i], 0.0f, 1.0f) * 255));
                // Pixels outside the glyphs had no colour, so the text colour is written
                // everywhere and the blurred alpha alone gives the shape.
                result[i] = (a << 24) | (color_ & 0xFFFFFF);
            }
            continue;
        }
        int dx = 0, dy = 0;
        if (f.kind == TextFilter::Kind::DropShadow) {
            double rad = f.angle * std::numbers::pi / 180;
            // A distance of 4 at 45 degrees gives 2.83 on each axis, rounded to 3; 90 degrees
            // points down. Other kinds stay centred on the glyphs.
            dx = static_cast<int>(std::lround(std::cos(rad) * f.distance));
            dy = static_cast<int>(std::lround(std::sin(rad) * f.distance));
        }
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // Looks back from the drawn pixel to the one that casts on it; beyond the picture
                // there is nothing to cast.
                int sx = x - dx, sy = y - dy;
                if (sx < 0 || sy < 0 || sx >= W || sy >= H) {
                    continue;
                }
                // Strength acts before the clamp and alpha after it: a blurred 0.4 with strength 3
                // is cut to 1, then alpha 0.5 makes it 0.5. Strength thus hardens the edge without
                // exceeding the filter's alpha.
                double a =
                    std::clamp(double(alpha[std::size_t(sy * W + sx)]) * f.strength, 0.0, 1.0) * f.alpha;
                auto ai = static_cast<std::uint32_t>(std::lround(a * 255));
                auto& u = under[std::size_t(y * W + x)];
                u = over(u, (ai << 24) | (f.color & 0xFFFFFF));
            }
        }
    }
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = over(result[i], under[i]);
    }
    glyphs->mutablePixels() = std::move(result);
    glyphs->markChanged();
    picture_ = glyphs;
    // Taking off the pad puts the glyphs, not the picture's corner, at the aligned position; whole
    // numbers keep the pixels on the field's grid.
    pictureOffset_ = Point(std::round(ox) - pad, std::round(oy) - pad);
}

Rectangle TextField::textBounds() {
    if (dirty_) {
        rebuild();
    }
    return textBounds_;
}

std::shared_ptr<BitmapData> TextField::picture() {
    if (dirty_) {
        rebuild();
    }
    return picture_;
}

Point TextField::pictureOffset() {
    if (dirty_) {
        rebuild();
    }
    // Only a rebuild that makes a picture sets the offset, so use it together with a non-null
    // picture().
    return pictureOffset_;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    // The box counts, not the text: overflowing lines and filter margins are left out.
    return getTransformationMatrix(targetSpace).transformRect({0, 0, w_, h_});
}

void TextField::render(Painter& painter) {
    if (dirty_) {
        rebuild();
        // The texture shows the old picture, so it goes with it.
        texture_.reset();
    }
    if (!picture_) {
        return;
    }
    // Called after the rebuild, so the offset passed belongs to the current picture.
    if (onBeforeDraw_) {
        onBeforeDraw_(*this, pictureOffset_);
    }
    if (!texture_ && painter.renderer() != nullptr) {
        texture_ = Texture::fromBitmapData(*picture_, false);
    }
    // A painter with neither a renderer nor a recording gets no texture made for it; a recording
    // one, as in Sprite::flatten(), needs it for its quads.
    if (!texture_ && !painter.recording()) {
        return;
    }
    if (!texture_) {
        texture_ = Texture::fromBitmapData(*picture_, false);
    }
    // No colour is set on the quad, since the picture's pixels already carry it.
    Painter::QuadSpec q;
    q.x = float(pictureOffset_.x);
    q.y = float(pictureOffset_.y);
    q.w = float(picture_->width());
    q.h = float(picture_->height());
    painter.drawQuad(texture_, q);
}

void TextField::dispose() {
    // Unless dirty_ is set, a later render() finds no picture and draws nothing.
    texture_.reset();
    picture_.reset();
    DisplayObject::dispose();
}

} // namespace platform::gpu
