#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKDictionary.h"
#include "vxk/VXKSerializable.h"
#include "vxk/VXKSocialNetwork.h"
#include "vxk/VXKStatus.h"

namespace vxk {

// One status per social network, as the SDK answers an operation that may differ per network. The
// SDK sends it flat: one member per network's native name, holding the status code.
class VXKAggregateStatus : public VXKSerializable {
public:
    VXKAggregateStatus() = default;
    // Records the status for the network when both are given.
    VXKAggregateStatus(const std::optional<VXKSocialNetwork>& network,
                       const std::optional<VXKStatus>& status);

    // No network stands for all five; a mask records one entry per network it names. SUCCESS when
    // at least one network was recorded, else GENERIC_ERROR.
    VXKStatus setStatusForNetwork(const std::optional<VXKSocialNetwork>& network, const VXKStatus& status);
    // NO_DATA_AVAILABLE when the single network has none (a mask of several finds none).
    [[nodiscard]] VXKStatus getStatusForNetwork(const VXKSocialNetwork& network) const;
    [[nodiscard]] const std::vector<VXKSocialNetwork>& getAssociatedSocialNetworkMask() const {
        return networks_;
    }
    [[nodiscard]] bool hasError() const;
    // Every recorded network failed; false when none is recorded.
    [[nodiscard]] bool allFail() const;
    [[nodiscard]] std::string toString() const;

    [[nodiscard]] std::string getJSONObjectType() const override { return "VXKAggregateStatus"; }
    [[nodiscard]] platform::amf::Value toJSONImpl() const override;
    VXKStatus fromJSONImpl(platform::amf::Value& object) override;

private:
    std::vector<VXKSocialNetwork> networks_;
    VXKDictionary statuses_;
};

} // namespace vxk
