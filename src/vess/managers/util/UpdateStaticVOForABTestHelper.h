#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/VO/StaticDataABTestMappingVO.h"
#include "platform/amf/AmfRecord.h"
#include "platform/amf/Value.h"
#include "vess/managers/StaticDataABTestManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers::util {

// The three rewrites of a static-data column by an A/B test, applied in place to the registry's
// tables. A mapping without a table or column name does nothing; a missing table has no records.
class UpdateStaticVOForABTestHelper {
public:
    using Mapping = backend::VO::StaticDataABTestMappingVO;
    using Tables = VessXmlStaticDataManager::Tables;

    // Sets the column of every chosen record to `value`; an empty value changes nothing.
    void applyForReplace(const Mapping& mapping, const std::string& value, Tables& tables) const;
    // Sets the column of every chosen record to ceil(column x value), only for a value that is at
    // least 0 and not 1. A column that is not a number is left as it is (and logged).
    void applyForMultiply(const Mapping& mapping, double value, Tables& tables) const;
    // Rewrites the column of every record through the notation rewrite: with the player's values
    // for chosen records, with the neutral factor 1 for the others.
    void applyForVessNotation(const Mapping& mapping,
                              const StaticDataABTestManager::PlayerValues& playerValues,
                              Tables& tables) const;

    // The notation rewrite of one cell: A/B markers become the test's factor, then each entry's
    // products are multiplied out. Null for a missing or empty text.
    [[nodiscard]] static std::optional<std::string>
    rewriteNotation(const std::optional<std::string>& text, bool apply,
                    const StaticDataABTestManager::PlayerValues& playerValues);

    // A player value or cell as a number: numbers as they are, texts read as the notation reads them,
    // null as 0, anything else not-a-number.
    [[nodiscard]] static double numberOf(const platform::amf::Value& value);

    // Whether the record passes the mapping's row filter (every record does without a filter field).
    [[nodiscard]] static bool isChosen(const Mapping& mapping, const platform::amf::AmfRecord& record);
};

} // namespace vess::managers::util
