#pragma once

#include <string>
#include <vector>

namespace vess::datatypes::structures {

// How a hub building's score maps to levels: `threshold_list` is lo0, hi0, lo1, hi1, ... as the
// data row spells them (texts, compared as numbers); pair k covers the scores of level k + 1, from
// lo_k up to hi_k - 1. `upgrade_parameter` is kept as it came.
struct DavaveIslandStructureData {
    std::string upgrade_parameter;
    std::vector<std::string> threshold_list;

    // The row's range text split at "," and each piece at "-", every piece kept in order; an empty
    // text gives a list of one empty text.
    [[nodiscard]] static DavaveIslandStructureData parse(const std::string& upgradeParameter,
                                                         const std::string& thresholdRange);
};

} // namespace vess::datatypes::structures
