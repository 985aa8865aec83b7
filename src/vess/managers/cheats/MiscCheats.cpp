/*
 * Echoes a real and an unsigned integer argument as text, to show how the console converted them.
 */
#include "vess/managers/cheats/MiscCheats.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace vess::managers::cheats {

MiscCheats::MiscCheats() : Cheats("MiscCheats") {
    registerCheat(
        "testNumberArguments",
        [](const viz::VIZCommandArgs& a) -> std::optional<std::string> { return testNumberArguments(a); },
        std::nullopt, viz::VIZCommandParams{2, 2});
}

std::string MiscCheats::testNumberArguments(const viz::VIZCommandArgs& args) {
    std::ostringstream real;
    // Fifteen significant digits keep 1234567.5 whole, where the stream's default of six would
    // give 1.23457e+06.
    real.precision(15);
    const double value = args.number(0);
    if (std::isnan(value)) {
        real << "NaN";
    } else {
        real << value;
    }
    // An unsigned integer parameter: the runtime's conversion wraps a negative value.
    const auto unsignedValue = static_cast<std::uint32_t>(args.integer(1));
    // An integer argument of -1 has become 4294967295 here.
    return "Number argument test - floatValue: " + real.str() + " intValue: " + std::to_string(unsignedValue);
}

} // namespace vess::managers::cheats
