// Text-field HTML to styled text and back: reading never throws or crashes, and whatever it reads
// writes out as markup that reads back to the same text and formats, and writes the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/HtmlText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view html(reinterpret_cast<const char*>(data), size);
    platform::TextFormat base = platform::TextFormat::defaults();
    platform::StyledText once = platform::HtmlText::parse(html, base);
    const std::string written = platform::HtmlText::write(once);
    platform::StyledText again = platform::HtmlText::parse(written, base);
    if (again.text() != once.text()) {
        std::abort();
    }
    for (int i = 0; i < once.length(); ++i) {
        const auto& a = once.formatAt(i);
        const auto& b = again.formatAt(i);
        if (a.font != b.font || a.size != b.size || a.color != b.color || a.bold != b.bold || a.italic != b.italic ||
            a.underline != b.underline || (once.text()[std::size_t(i)] != U'\n' && a.align != b.align)) {
            std::abort();
        }
    }
    if (platform::HtmlText::write(again) != written) {
        std::abort();
    }
    return 0;
}
