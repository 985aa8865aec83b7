#pragma once

#include <nlohmann/json.hpp>

#include "platform/amf/RemotingPacket.h"
#include "platform/amf/Value.h"

// The JSON form of AMF values that vess-amf reads and writes (see README.md).
class AmfJson {
public:
    [[nodiscard]] static nlohmann::ordered_json fromValue(const platform::amf::Value& value);
    // Throws std::runtime_error on a form it does not know or a reference to an unknown id.
    [[nodiscard]] static platform::amf::Value toValue(const nlohmann::ordered_json& json);

    [[nodiscard]] static nlohmann::ordered_json fromPacket(const platform::amf::RemotingPacket& packet);
    [[nodiscard]] static platform::amf::RemotingPacket toPacket(const nlohmann::ordered_json& json);

    [[nodiscard]] static std::string base64Encode(const std::vector<std::uint8_t>& bytes);
    [[nodiscard]] static std::vector<std::uint8_t> base64Decode(const std::string& text);
};
