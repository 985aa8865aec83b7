/*
 * Supplies the message centre used when none is installed: one shared object without state that
 * reports zero counts and opens nothing.
 */
#include "vess/managers/MessageCenterStatus.h"

namespace vess::managers {

namespace {

class NoMessageCenter final : public IMessageCenter {
public:
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
};

} // namespace

IMessageCenter& MessageCenterStatus::none() {
    // Created on the first call and kept until the process ends, so the returned reference stays
    // valid.
    static NoMessageCenter none;
    return none;
}

} // namespace vess::managers
