#pragma once

#include <string>
#include <string_view>

#include "platform/amf/Value.h"

namespace r51core::utils {

// One place that decides what a dump or a log line of a reply, a request header set or the launch
// parameters must never show: session query strings, the Credentials header, the signing constant,
// `hash_user_complete`, every `*_secret_key` and `*_api_key`, and the measurement bridge's two
// keys (`com_score_c2_key`, `com_score_publisher_key`: its account and its publisher secret).
class Redaction {
public:
    static constexpr const char* MASK = "<redacted>";

    [[nodiscard]] static bool isSecretKey(std::string_view key);
    // A deep copy with every secret value replaced by MASK (cycles are kept as they are).
    [[nodiscard]] static platform::amf::Value redact(const platform::amf::Value& value);
    // A text with every occurrence of the signing constant replaced by MASK.
    [[nodiscard]] static std::string redactText(std::string text);
};

} // namespace r51core::utils
