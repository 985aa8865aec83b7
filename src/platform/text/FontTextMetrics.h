#pragma once

#include <string>
#include <unordered_map>

#include "platform/text/TextMetrics.h"

namespace platform {

// Text metrics of the installed faces through the FontResolver, at the size rounded to whole
// pixels (as the faces are opened). Advances are cached per face, size and character.
class FontTextMetrics : public TextMetrics {
public:
    Glyph glyph(const FontKey& font, char32_t cp) override;
    Glyph emptyLine(const FontKey& font) override;
    double kerning(const FontKey& font, int face, char32_t left, char32_t right) override;

    // The size a face is opened at for a format size.
    [[nodiscard]] static int pixelSize(double size);

private:
    std::unordered_map<std::string, std::uint64_t> names_; // font name and weight -> small number
    std::unordered_map<std::uint64_t, Glyph> cache_;
    std::uint64_t resolverVersion_ = 0; // the mapping the cache was filled under
    // The last name asked for (layouts ask for one name many times in a row).
    std::string lastName_;
    bool lastBold_ = false;
    std::uint64_t lastId_ = ~0ull;
};

} // namespace platform
