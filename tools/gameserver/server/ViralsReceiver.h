#pragma once
// The local stand-in for the virals service: the story posts' form bodies, decoded into a record
// for GET /__control/records, with the virals key never kept.

#include <string>

#include <nlohmann/json.hpp>

namespace gameserver {

// The key the device networks' configuration hands out for story posts; any value serves, the
// service only checks that a post carries the one it handed out.
inline constexpr const char* VIRALS_TEST_KEY = "local-virals-key";

// The record of one POST /virals/receiver.php: {"kind": "virals", "fields": {name: value}, "keyMatches":
// bool} with `tovrin_key` replaced by "<redacted>"; `keyMatches` says whether it was the key handed out.
[[nodiscard]] nlohmann::json viralsRecord(const std::string& body);

// One application/x-www-form-urlencoded component decoded ("+" is a space); a broken escape stays as
// it is.
[[nodiscard]] std::string formDecode(const std::string& text);

} // namespace gameserver
