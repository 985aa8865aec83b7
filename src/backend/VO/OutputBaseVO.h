#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The common base of every record that turns inputs into outputs: crafting recipes and structure
// levels. Its requirement and reward lists are item amounts of the game data, which sits above the
// records: the game data reads them from the extending record's notation columns
// (`RecordItemLists::requirements` and `rewards`).
class OutputBaseVO : public platform::amf::AmfRecordBase<OutputBaseVO> {
public:
    static constexpr std::string_view NAME = "OutputBaseVO";
    static constexpr std::string_view ALIAS = "";

    [[nodiscard]] static const platform::amf::RecordFields<OutputBaseVO>& fields();
    // The wire fields of this record, for the tables of the records that extend it.
    template <class T> static void appendFields(platform::amf::RecordFields<T>& table) { (void)table; }
};

} // namespace backend::VO
