#pragma once

#include "vxk/BaseController.h"

namespace vxk {

// The iOS build's bridge: the shared one plus Game Center, and the URL opens and activations that
// the native side must hear of.
class IOSController : public BaseController {
public:
    // The invoke reason of an open by a URL.
    static constexpr const char* OPEN_URL = "openUrl";

    IOSController() : BaseController("IOSController") {}

    void onPostInject() override;

    VXKStatus openGameCenterSession(VXKDictionaryPtr settings, VXKCallback callback) override;
    VXKStatus closeGameCenterSession(VXKCallback callback) override;
    VXKStatus getGameCenterFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                   std::int32_t startFrom, std::int32_t limitMax,
                                   VXKCallback callback) override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

protected:
    bool handlesOwnCode(const std::string& code, const std::string& text) override;

private:
    void onInvoke(platform::Event& event);

    platform::ScopedListener invokeListener_;
};

} // namespace vxk
