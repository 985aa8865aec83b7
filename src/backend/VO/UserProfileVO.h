#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The player's settings kept on the server. The gender arrives as `_gender` or `gender` and is
// always kept in `_gender`.
class UserProfileVO : public platform::amf::AmfRecordBase<UserProfileVO> {
public:
    static constexpr std::string_view NAME = "UserProfileVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.UserProfileVO";
    static constexpr std::string_view GENDER_MALE = "MALE";
    static constexpr std::string_view GENDER_FEMALE = "FEMALE";

    std::int32_t music_on = 0;
    std::int32_t sound_on = 0;
    std::int32_t quality_high = 0;
    std::int32_t target_fps = 0;
    Text _gender;
    std::int32_t advanced_settings = 0;
    std::int32_t quality_preset = 0;

    // "FEMALE" for exactly "f", "MALE" for anything else, null included.
    [[nodiscard]] std::string gender() const {
        return _gender == "f" ? std::string(GENDER_FEMALE) : std::string(GENDER_MALE);
    }
    void gender(Text value) { _gender = std::move(value); }

    // `gender` reads and writes through `_gender`, by wire name too.
    void readFrom(const platform::amf::Value& value) override;
    [[nodiscard]] platform::amf::Value getField(std::string_view name) const override;
    bool setField(std::string_view name, const platform::amf::Value& value) override;

    [[nodiscard]] static const platform::amf::RecordFields<UserProfileVO>& fields();
};

} // namespace backend::VO
