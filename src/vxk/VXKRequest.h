#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vxk/VXKRequestType.h"
#include "vxk/VXKSerializable.h"

namespace vxk {

class VXKUser;

// A social request between players (an invitation, a gift, ...), as the SDK carries it.
class VXKRequest : public VXKSerializable {
public:
    VXKRequestType type{VXKRequestType::GENERIC};
    // Entries that are not user records are left out when written; a read gives none in their place.
    std::vector<std::shared_ptr<VXKUser>> recipients;
    std::shared_ptr<VXKUser> sender;
    std::string message;
    std::string title;
    std::string gameData;
    std::string requestID;
    std::string requestTypeSpecificID;
    std::string requestTypeUID;
    std::string trackingCode;
    std::uint32_t timestamp = 0;

    [[nodiscard]] std::string getJSONObjectType() const override { return "VXKRequest"; }
    [[nodiscard]] platform::amf::Value toJSONImpl() const override;
    VXKStatus fromJSONImpl(platform::amf::Value& object) override;
};

} // namespace vxk
