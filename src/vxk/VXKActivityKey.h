#pragma once

#include <optional>
#include <string>

#include "vxk/VXKEnum.h"

namespace vxk {

// The keys of a feed post; an activity stores each text under the key's prefixed form.
class VXKActivityKey : public VXKEnum {
public:
    static constexpr std::int32_t SUBJECT = 0;
    static constexpr std::int32_t BODY = 1;
    static constexpr std::int32_t LINK_URL = 2;
    static constexpr std::int32_t LINK_TITLE = 3;
    static constexpr std::int32_t LINK_BODY = 4;
    static constexpr std::int32_t IMAGE_URL = 5;
    static constexpr std::int32_t AUTHOR = 6;
    static constexpr std::int32_t NAME = 7;
    static constexpr std::int32_t ACTIONS = 8;
    static constexpr std::int32_t PROPERTIES = 9;
    static constexpr std::int32_t REF = 10;
    static constexpr std::int32_t MAX = 11;
    static constexpr const char* PREFIX = "ACTIVITY_KEY_";

    explicit VXKActivityKey(std::int32_t value = 0);

    // "ACTIVITY_KEY_" and the native name; none for a value without a name.
    [[nodiscard]] std::optional<std::string> toNativeString() const override;
    [[nodiscard]] std::optional<std::string> toString() const { return toNativeString(); }
    [[nodiscard]] static std::optional<std::string> VXKActivityKeyToString(const VXKActivityKey& key) {
        return key.toNativeString();
    }
};

} // namespace vxk
