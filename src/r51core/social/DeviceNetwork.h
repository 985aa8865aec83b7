#pragma once

#include "r51core/social/BaseSocialNetwork.h"

namespace r51core::social {

// The device account (bit 16 on iOS, 32 on Android): its user is the device id. Its login never
// counts as authenticated, so the manager drops it again at once.
class DeviceNetwork : public BaseSocialNetwork {
public:
    explicit DeviceNetwork(unsigned bit);

    void authenticate(const SocialNetworkInitializationData& startParameters, SocialCallback onLogin,
                      SocialCallback onUserData) override;
    [[nodiscard]] bool isDataReady() const override { return false; }
    bool sendViral(const ViralVO& viral, const std::vector<std::string>& receivers,
                   ViralCallback callback) override;
    [[nodiscard]] int snType() const override { return static_cast<int>(bit_); }

private:
    unsigned bit_;
};

} // namespace r51core::social
