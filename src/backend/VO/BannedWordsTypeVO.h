#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One banned word (static data).
class BannedWordsTypeVO : public platform::amf::AmfRecordBase<BannedWordsTypeVO> {
public:
    static constexpr std::string_view NAME = "BannedWordsTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.BannedWordsTypeVO";

    double id = 0.0;
    Text banned_word;

    [[nodiscard]] static const platform::amf::RecordFields<BannedWordsTypeVO>& fields();
};

} // namespace backend::VO
