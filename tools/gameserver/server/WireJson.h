#pragma once
// The JSON side of signed calls: arguments arrive as JSON text, signed replies leave as JSON text.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "../amf0/ToolAmf.h"

namespace gameserver {

[[nodiscard]] nlohmann::json toJson(const toolamf::Value& v);
[[nodiscard]] toolamf::Value fromJson(const nlohmann::json& j);

// MD5 of the UTF-8 bytes of `text`, as 32 lower-case hexadecimal digits.
[[nodiscard]] std::string md5Hex(std::string_view text);

} // namespace gameserver
