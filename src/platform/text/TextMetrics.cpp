/*
 * Keeps the process-wide choice of text metrics, and a number that cached layouts compare to
 * notice a change.
 */
#include "platform/text/TextMetrics.h"

#include "platform/text/FontResolver.h"
#include "platform/text/FontTextMetrics.h"

namespace platform {

namespace {

std::shared_ptr<TextMetrics>& installed() {
    static std::shared_ptr<TextMetrics> metrics;
    return metrics;
}

std::uint64_t& generationCounter() {
    static std::uint64_t g = 1;
    return g;
}

} // namespace

TextMetrics& TextMetrics::current() {
    static FontTextMetrics fonts;
    auto& m = installed();
    return m ? *m : static_cast<TextMetrics&>(fonts);
}

// Drops the earlier object, so a reference from current() must not outlive this call.
void TextMetrics::install(std::shared_ptr<TextMetrics> metrics) {
    installed() = std::move(metrics);
    ++generationCounter();
}

// With the installed fonts, counter 2 and resolver version 3 give 3 * 2^32 + 2.
std::uint64_t TextMetrics::generation() {
    // The installed fonts' answers also change with the resolver's names and locale.
    return generationCounter() + (installed() ? 0 : FontResolver::instance().version() << 32);
}

} // namespace platform
