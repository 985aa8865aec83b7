// The display list's text fields, drawn from the field's layout with glyphs from the atlas.
#include <algorithm>
#include <cmath>

#include "platform/render/DisplayRenderer.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontTextMetrics.h"
#include "platform/text/TextField.h"

namespace platform::render {

void DisplayRenderer::drawTextField(const DisplayObject& object, const Affine& m, float alpha,
                                    const Tint& tint, bool asMask) {
    const auto& field = static_cast<const TextField&>(object);
    if (!glyphAtlas_) {
        glyphAtlas_ = std::make_unique<GlyphAtlas>();
    }
    GlyphAtlas& atlas = *glyphAtlas_;
    Batcher& batch = renderer_.batcher();
    const TextLayout& layout = field.layout();
    // Solid parts (background, border, underline) in the tint; glyphs sample white coverage, so
    // their colour joins the tint's multipliers and the offsets apply after it, as on a bitmap.
    auto solid = [&](std::uint32_t rgb) { return asMask ? Rgba{} : solidColor(rgb, 1, tint, alpha); };
    auto glyphPaint = [&](std::uint32_t rgb) {
        if (asMask) {
            return paintOf(Tint{}, 1, Batcher::Textured);
        }
        Tint t = tint;
        t.r *= static_cast<float>((rgb >> 16) & 0xFF) / 255.0f;
        t.g *= static_cast<float>((rgb >> 8) & 0xFF) / 255.0f;
        t.b *= static_cast<float>(rgb & 0xFF) / 255.0f;
        return paintOf(t, alpha, Batcher::Textured);
    };
    auto w = static_cast<float>(field.boxWidth());
    auto h = static_cast<float>(field.boxHeight());
    // Glyphs are rasterised at the drawn size, so text stays sharp when scaled.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (scale <= 1e-4f) {
        return;
    }
    if (field.background() && !asMask) {
        batch.addQuad(m, 0, 0, w, h, 0, 0, 0, 0, solid(field.backgroundColor()), Batcher::ColorOnly);
    }
    if (field.border() && !asMask) {
        float t = 1 / scale;
        Rgba c = solid(field.borderColor());
        batch.addQuad(m, 0, 0, w, t, 0, 0, 0, 0, c, Batcher::ColorOnly);
        batch.addQuad(m, 0, h - t, w, t, 0, 0, 0, 0, c, Batcher::ColorOnly);
        batch.addQuad(m, 0, 0, t, h, 0, 0, 0, 0, c, Batcher::ColorOnly);
        batch.addQuad(m, w - t, 0, t, h, 0, 0, 0, 0, c, Batcher::ColorOnly);
    }
    const auto& lines = layout.lines();
    const auto& glyphs = layout.glyphs();
    int first = field.scrollV() - 1;
    int last = std::min(field.bottomScrollV(), static_cast<int>(lines.size()));
    if (first >= last) {
        return;
    }
    // Axis-aligned and unmirrored: glyphs land on whole device pixels, drawn texel for pixel.
    bool snap = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && m.a > 0 && m.d > 0;
    auto pixelSizeOf = [&](const TextLayout::Glyph& g) {
        return FontTextMetrics::pixelSize(static_cast<double>(g.size * scale));
    };
    // First make sure every glyph is in the atlas, so that one upload serves the whole field.
    auto rasterise = [&] {
        for (int li = first; li < last; ++li) {
            const auto& line = lines[std::size_t(li)];
            auto lx = static_cast<float>(field.lineX(li));
            for (int gi = line.firstGlyph; gi < line.firstGlyph + line.glyphCount; ++gi) {
                const auto& g = glyphs[std::size_t(gi)];
                if (lx + g.x >= w) {
                    break;
                }
                if (atlas.get(g.face, pixelSizeOf(g), g.italic, g.cp) == nullptr) {
                    return false;
                }
            }
        }
        return true;
    };
    if (!rasterise()) {
        // Full: what was batched from the atlas goes out first, then it starts over.
        batch.flush();
        atlas.clear();
        static_cast<void>(rasterise());
    }
    batch.setTexture(atlas.textureId());
    batch.setSampling(!snap, false);
    const float inv = 1 / scale;
    const float invW = 1.0f / GlyphAtlas::SIZE;
    for (int li = first; li < last; ++li) {
        const auto& line = lines[std::size_t(li)];
        auto lx = static_cast<float>(field.lineX(li));
        auto baseline = static_cast<float>(field.lineTop(li) + line.ascent);
        for (int gi = line.firstGlyph; gi < line.firstGlyph + line.glyphCount; ++gi) {
            const auto& g = glyphs[std::size_t(gi)];
            float penX = lx + g.x;
            if (penX >= w) {
                break; // past the box: not shown
            }
            if (g.underline && !asMask) {
                float thick = std::max(1.0f, g.size * scale / 14.0f) * inv;
                batch.addQuad(m, penX, baseline + std::max(1.0f, g.size / 10.0f), g.advance, thick, 0, 0, 0,
                              0, solid(g.color), Batcher::ColorOnly);
            }
            const GlyphAtlas::Entry* e = atlas.get(g.face, pixelSizeOf(g), g.italic, g.cp);
            if (e == nullptr || e->w == 0) {
                continue;
            }
            Paint paint = glyphPaint(g.color);
            float u0 = static_cast<float>(e->x) * invW, v0 = static_cast<float>(e->y) * invW;
            float u1 = static_cast<float>(e->x + e->w) * invW, v1 = static_cast<float>(e->y + e->h) * invW;
            if (snap) {
                float dx = std::round(m.mapX(penX, baseline)) + static_cast<float>(e->left);
                float dy = std::round(m.mapY(penX, baseline)) + static_cast<float>(e->top);
                batch.addQuad(Affine{}, dx, dy, e->w, e->h, u0, v0, u1, v1, paint.color, paint.mode,
                              paint.offset);
            } else {
                batch.addQuad(m, penX + static_cast<float>(e->left) * inv,
                              baseline + static_cast<float>(e->top) * inv, static_cast<float>(e->w) * inv,
                              static_cast<float>(e->h) * inv, u0, v0, u1, v1, paint.color, paint.mode,
                              paint.offset);
            }
        }
    }
}

} // namespace platform::render
