#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/amf/AmfRecordBase.h"

namespace r51::assetdata::data {

// The text format of a text box. Only these members are read; a format may carry more, which are
// ignored.
class TextFormatData : public platform::amf::AmfRecordBase<TextFormatData> {
public:
    static constexpr std::string_view ALIAS = "flash.text.TextFormat";
    static constexpr std::string_view NAME = "TextFormat";
    std::string font;
    // Points; absent or 0 reads 12 (`effectiveSize`).
    std::int32_t size = 0;
    std::uint32_t color = 0;
    bool bold = false;
    std::string align = "left";

    [[nodiscard]] std::int32_t effectiveSize() const { return size == 0 ? 12 : size; }
    [[nodiscard]] static const platform::amf::RecordFields<TextFormatData>& fields();
};

} // namespace r51::assetdata::data
