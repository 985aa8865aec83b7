/*
 * Rewrites one column of a static-data table in place for an A/B test: by replacing it, by
 * multiplying it, or by resolving the A/B markers and products inside a text notation. Each of the
 * three looks its table up through tableOf() and asks isChosen() which records the mapping means.
 * The records themselves are changed, so a second multiply works on the result of the first. The
 * notation rewrite needs the player's values and the test definitions of StaticDataABTestManager,
 * and falls back to a factor of 1 where either is missing.
 */
#include "vess/managers/util/UpdateStaticVOForABTestHelper.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "backend/VO/ValueText.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/datatypes/VessRegularExpressionEnum.h"
#include "vess/util/common/NotationNumber.h"

namespace vess::managers::util {

namespace {

using platform::amf::Value;
using vess::util::common::NotationNumber;

void log(const std::string& message) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "UpdateStaticVOForABTestHelper",
                               message);
}

// Null and undefined both become empty text, which isChosen() never takes as a match.
std::string textOfCell(const Value& v) {
    return v.isNullish() ? std::string() : v.asString();
}

// Null stands for an unnamed table or column, an unknown table and an empty table pointer alike,
// and the callers then do nothing. The list stays owned by `tables`, so the pointer is good only
// while that entry is kept.
const VessXmlStaticDataManager::RecordList* tableOf(const UpdateStaticVOForABTestHelper::Mapping& mapping,
                                                    UpdateStaticVOForABTestHelper::Tables& tables) {
    if (backend::VO::isNullOrEmpty(mapping.table_name) || backend::VO::isNullOrEmpty(mapping.column_name)) {
        return nullptr;
    }
    auto it = tables.find(*mapping.table_name);
    return it == tables.end() || !it->second ? nullptr : it->second.get();
}

// Multiplies out every product run of `region` ("2*4" -> "8").
std::string multiplyRuns(const std::string& region) {
    std::string out;
    std::size_t last = 0;
    for (const auto& m : datatypes::VessRegularExpressionEnum::NUM_MUL_REG_EXP().findAll(region)) {
        auto pos = m.position;
        // `last` is the end of the text already copied; what lies between two runs is carried over
        // unchanged.
        out.append(region, last, pos - last);
        std::string run = region.substr(m.position, m.length);
        double product = 1;
        std::size_t start = 0;
        while (true) {
            auto star = run.find('*', start);
            // For the run "2*3*4" the product goes 1, 2, 6, 24.
            product *= NotationNumber::read(std::string_view(run).substr(
                start, star == std::string::npos ? std::string::npos : star - start));
            if (star == std::string::npos) {
                break;
            }
            start = star + 1;
        }
        out += NotationNumber::text(product);
        last = pos + m.length;
    }
    out.append(region, last, std::string::npos);
    return out;
}

// An entry's products: a numeric entry ("5*2") multiplies as a whole; otherwise only the amount
// after the key's "*" does, so digits inside a key ("mat2*3") are never taken into the product.
std::string multiplyEntry(const std::string& entry) {
    auto star = entry.find('*');
    if (star == std::string::npos) {
        return entry;
    }
    std::string head = entry.substr(0, star);
    // A head of nothing but blanks is not taken for a number, whatever read() makes of it.
    bool headIsNumber =
        head.find_first_not_of(" \t\r\n") != std::string::npos && !std::isnan(NotationNumber::read(head));
    if (headIsNumber) {
        return multiplyRuns(entry);
    }
    // The key and its star are kept: "mat2*2*3" becomes "mat2*6".
    return entry.substr(0, star + 1) + multiplyRuns(entry.substr(star + 1));
}

} // namespace

double UpdateStaticVOForABTestHelper::numberOf(const Value& value) {
    if (value.isNull()) {
        return 0;
    }
    if (value.isString()) {
        return NotationNumber::read(value.stringRef());
    }
    if (value.isNumber() || value.isBoolean()) {
        return value.asNumber();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Cell and filter value are compared as text. A mapping that names a filter column but has no
// filter value chooses no record, since empty text on either side never matches.
bool UpdateStaticVOForABTestHelper::isChosen(const Mapping& mapping, const platform::amf::AmfRecord& record) {
    if (backend::VO::isNullOrEmpty(mapping.row_filter_column_name)) {
        return true;
    }
    std::string cell = textOfCell(record.getField(*mapping.row_filter_column_name));
    const std::string& wanted = backend::VO::textOf(mapping.row_filter_column_value);
    return !cell.empty() && !wanted.empty() && cell == wanted;
}

void UpdateStaticVOForABTestHelper::applyForReplace(const Mapping& mapping, const std::string& value,
                                                    Tables& tables) const {
    const auto* table = tableOf(mapping, tables);
    if (table == nullptr || value.empty()) {
        return;
    }
    for (const auto& record : *table) {
        // The list is const but holds pointers, so setField() reaches the registry's own records.
        if (record && isChosen(mapping, *record)) {
            record->setField(*mapping.column_name, Value(value));
        }
    }
}

void UpdateStaticVOForABTestHelper::applyForMultiply(const Mapping& mapping, double value,
                                                     Tables& tables) const {
    const auto* table = tableOf(mapping, tables);
    // A factor of 1 leaves before the rounding below, so a column holding 2.5 stays 2.5. A factor
    // of 0 goes through and writes 0.
    if (table == nullptr || std::isnan(value) || value < 0 || value == 1) {
        return;
    }
    for (const auto& record : *table) {
        if (!record || !isChosen(mapping, *record)) {
            continue;
        }
        Value cell = record->getField(*mapping.column_name);
        // A record without the column is turned into not-a-number here and skipped, while a null
        // cell counts as 0 and is written back as 0.
        double current = cell.isUndefined() ? std::numeric_limits<double>::quiet_NaN() : numberOf(cell);
        if (std::isnan(current)) {
            log("multiply skipped: " + *mapping.table_name + "." + *mapping.column_name + " holds \"" +
                textOfCell(cell) + "\", not a number");
            continue;
        }
        // Rounded up: 5 with a factor of 1.5 gives 7.5 and is stored as 8.
        record->setField(*mapping.column_name, Value(std::ceil(current * value)));
    }
}

void UpdateStaticVOForABTestHelper::applyForVessNotation(
    const Mapping& mapping, const StaticDataABTestManager::PlayerValues& playerValues, Tables& tables) const {
    const auto* table = tableOf(mapping, tables);
    if (table == nullptr) {
        return;
    }
    // Records outside the filter are rewritten as well, because their cells may hold markers that
    // have to be replaced by a plain number.
    for (const auto& record : *table) {
        if (!record) {
            continue;
        }
        Value cell = record->getField(*mapping.column_name);
        std::optional<std::string> text;
        if (!cell.isNullish()) {
            text = cell.asString();
        }
        auto result = rewriteNotation(text, isChosen(mapping, *record), playerValues);
        // An empty text comes back as no result, so the cell turns from "" into null.
        record->setField(*mapping.column_name, result ? Value(*result) : Value(nullptr));
    }
}

std::optional<std::string>
UpdateStaticVOForABTestHelper::rewriteNotation(const std::optional<std::string>& text, bool apply,
                                               const StaticDataABTestManager::PlayerValues& playerValues) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::string s = *text;
    const auto& marker = datatypes::VessRegularExpressionEnum::ABTEST_REG_EXP();
    // Each turn replaces the first marker left and searches the new text from its start, so the
    // loop ends only when no marker is found.
    while (auto m = marker.find(s)) {
        double factor = 1;
        // Without `apply` the factor stays 1 and neither the test nor the player's value is looked
        // up.
        if (apply) {
            const std::string& key = m->group1;
            auto test = StaticDataABTestManager::instance().getABTestVO(key);
            if (!test || !test->key) {
                log("A/B marker of unknown test \"" + key + "\": neutral value 1 used");
            } else {
                auto value = playerValues.find(*test->key);
                if (value == playerValues.end() || value->second.isNullish()) {
                    log("No player value for A/B test \"" + *test->key + "\": neutral value 1 used");
                } else {
                    factor = numberOf(value->second);
                }
            }
        }
        // The factor goes in as text and is multiplied out only below: a marker after "5*" with a
        // factor of 2 leaves "5*2", which then becomes "10".
        s.replace(m->position, m->length, NotationNumber::text(factor));
    }
    std::string out;
    std::size_t start = 0;
    // Entries are worked out one at a time so that a product never reaches across a comma. Empty
    // entries and their commas are kept: "mat2*2*3,,4*5" becomes "mat2*6,,20".
    while (true) {
        auto comma = s.find(',', start);
        out += multiplyEntry(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        out += ',';
        start = comma + 1;
    }
    return out;
}

} // namespace vess::managers::util
