#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/text/FontResolver.h"

namespace platform::render {

class Texture;

// Glyphs of the display list's text fields on one GPU texture, each rasterised once per face,
// pixel size (the format's size times the drawn scale, so text is sharp at any zoom) and style,
// and packed in shelves. The texture is white with the glyph's coverage as premultiplied alpha:
// the vertex colour gives the text its colour. When it is full it starts over empty.
class GlyphAtlas {
public:
    static constexpr int SIZE = 1024;

    struct Entry {
        std::uint16_t x = 0, y = 0, w = 0, h = 0; // in the texture; w == 0: nothing to draw
        std::int16_t left = 0, top = 0;           // from the pen on the baseline, in pixels
    };

    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // The glyph's place, rasterised on first use; null when it does not fit any more (flush what
    // was drawn from the atlas, clear() it and ask again).
    [[nodiscard]] const Entry* get(int face, int pixelSize, bool italic, char32_t cp);
    // The texture with every glyph added so far (uploads the rows they were added to first).
    [[nodiscard]] unsigned textureId();
    void clear();
    [[nodiscard]] std::uint64_t rasterised() const { return rasterised_; }

private:
    std::unique_ptr<Texture> texture_;
    std::vector<std::uint8_t> rgba_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    FontResolver::GlyphImage scratch_;
    int penX_ = 0, penY_ = 0, rowH_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = SIZE; // rows added since the last upload
    std::uint64_t rasterised_ = 0;
};

} // namespace platform::render
