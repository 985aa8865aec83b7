#include "vess/managers/MessageCenterStatus.h"

namespace vess::managers {

namespace {

class NoMessageCenter final : public IMessageCenter {
public:
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
};

NoMessageCenter& noMessageCenter() {
    static NoMessageCenter none;
    return none;
}

IMessageCenter*& installed() {
    static IMessageCenter* centre = nullptr;
    return centre;
}

} // namespace

IMessageCenter& MessageCenterStatus::get() {
    IMessageCenter* centre = installed();
    return centre != nullptr ? *centre : noMessageCenter();
}

void MessageCenterStatus::install(IMessageCenter* centre) {
    installed() = centre;
}

bool MessageCenterStatus::isInstalled() {
    return installed() != nullptr;
}

} // namespace vess::managers
