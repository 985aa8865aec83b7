// A special scene's settings string (static data) read by every kind: reading never crashes or
// throws; every number setting's value is digits only and its key a word; every time limit stays
// at least 1 s whatever the items and the factor.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "vess/managers/hog/LSDSceneHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vess::managers::hog::LSDSceneHelper;
    const std::string info(reinterpret_cast<const char*>(data), size);
    for (const char* kind : {"lsd_keyword", "lsd_timed", "lsd_combo_trigger", "regular"}) {
        const LSDSceneHelper helper(info, kind);
        for (const auto& [key, value] : helper.lsd_parameters) {
            if (key.empty()) {
                std::abort();
            }
            if (const auto* digits = std::get_if<std::string>(&value)) {
                if (digits->empty() || digits->find_first_not_of("0123456789") != std::string::npos) {
                    std::abort();
                }
                static_cast<void>(helper.numberParameter(key));
            }
        }
        for (double factor : {1.0, 0.0, -1.0, 1e300}) {
            for (auto limit : helper.timeLimits(factor)) {
                if (limit < 1) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
