#pragma once

#include <string>
#include <vector>

#include "vxk/VXKEnum.h"

namespace vxk {

// The SDK's own numbering of social networks, a mask. Its native names key the per-network parts
// of the SDK's answers; ALL is the five networks together and no registered value.
class VXKSocialNetwork : public VXKEnum {
public:
    static constexpr std::int32_t FACEBOOK = 1;
    static constexpr std::int32_t ADDRESSBOOK = 2;
    static constexpr std::int32_t GAMECENTER = 4;
    static constexpr std::int32_t COMMUNITY = 8;
    static constexpr std::int32_t GOOGLEPLUS = 16;
    static constexpr std::int32_t MAX = 32;
    static constexpr std::int32_t ALL = 31;

    explicit VXKSocialNetwork(std::int32_t value = 0);

    [[nodiscard]] static std::vector<std::int32_t> allValues();
    [[nodiscard]] static std::vector<std::string> nativeNames();
    // "SN_GOOGLEPLUS" and "GOOGLEPLUS" give 16, "SN_ALL" and "ALL" 31, anything else -1.
    [[nodiscard]] static std::int32_t mapNativeStringtoValue(const std::string& text);
};

} // namespace vxk
