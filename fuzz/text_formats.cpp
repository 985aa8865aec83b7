// The small text formats of static data and rules: number text (both readers), the item notation
// and its reward rows, the A/B notation rewrite and the combo bar's timer info. Reading never
// crashes; a number reads back from the text it writes, whatever bits it has; the notation gives
// one entry per comma-separated piece, each keyed by the text before its first "*"; the timer info
// gives one whole, finite number of seconds per piece, from multiplier 2 up.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "QuietDiagnostics.h"
#include "backend/VO/SceneRewardVO.h"
#include "korvex/NumberText.h"
#include "vess/HOG/ui/hud/ComboBarTimerInfoParser.h"
#include "vess/managers/util/UpdateStaticVOForABTestHelper.h"
#include "vess/util/common/ItemNotationParser.h"
#include "vess/util/common/NotationNumber.h"

namespace {

bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void numberRoundTrip(double v) {
    using korvex::NumberText;
    using vess::util::common::NotationNumber;
    if (!same(NumberText::parse(NumberText::toText(v)), v)) {
        std::abort();
    }
    if (!same(NotationNumber::read(NotationNumber::text(v)), v)) {
        std::abort();
    }
}

std::size_t pieces(std::string_view text, char sep) {
    std::size_t n = 1;
    for (char c : text) {
        n += c == sep ? 1 : 0;
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace vess::util::common;

    // Numbers: what either reader makes of the text, and the input's first bytes as a double.
    numberRoundTrip(korvex::NumberText::parse(text));
    numberRoundTrip(NotationNumber::read(text));
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        numberRoundTrip(bits);
    }
    (void)NotationNumber::toInt(NotationNumber::read(text));

    // Item notation.
    const auto items = ItemNotationParser::parse(std::string_view(text));
    if (!text.empty() && items.size() != pieces(text, ',')) {
        std::abort();
    }
    std::size_t start = 0;
    for (const auto& item : items) {
        const std::string piece = text.substr(start, text.find(',', start) - start);
        start += piece.size() + 1;
        if (!item || item->itemKey != piece.substr(0, piece.find('*'))) {
            std::abort();
        }
    }
    auto row = std::make_shared<backend::VO::SceneRewardVO>();
    row->rewardTypeKey = text;
    if (ItemNotationParser::processSceneRewardVO({row, nullptr}).size() != pieces(text, ',')) {
        std::abort();
    }

    // The A/B notation rewrite without tests: every marker takes the neutral factor.
    const auto rewritten =
        vess::managers::util::UpdateStaticVOForABTestHelper::rewriteNotation(text, false, {});
    if (rewritten.has_value() == text.empty()) {
        std::abort();
    }

    // The combo bar's drain times.
    std::map<std::int32_t, double> intervals;
    vess::HOG::ui::hud::ComboBarTimerInfoParser::parse(text, intervals);
    if (intervals.size() != pieces(text, ',') || intervals.begin()->first != 2) {
        std::abort();
    }
    for (const auto& [multiplier, seconds] : intervals) {
        if (!std::isfinite(seconds) || seconds != std::trunc(seconds)) {
            std::abort();
        }
    }
    return 0;
}
