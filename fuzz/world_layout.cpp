// Any text to the world layout: reading never crashes, never yields more elements than the text
// could hold, and every number it gives is one a map can place (no NaN).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "QuietDiagnostics.h"
#include "vess/screens/map/WorldLayoutReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto elements = vess::screens::map::WorldLayoutReader::readText(text);
    if (!elements) {
        return 0;
    }
    if (elements->size() > size / 10) { // "<element/>" is ten bytes
        std::abort();
    }
    for (const auto& e : *elements) {
        if (std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.width) || std::isnan(e.height)) {
            std::abort();
        }
    }
    return 0;
}
