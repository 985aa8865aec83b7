#pragma once

#include "vess/managers/MessageCenterStatus.h"

namespace messagecentertest {

// A test's message centre, installed for as long as this lives; what was installed before comes
// back after. The status keeps a plain pointer, so this must go before the centre it names.
class ScopedMessageCenter {
public:
    explicit ScopedMessageCenter(vess::managers::IMessageCenter& centre)
        : previous_(vess::managers::MessageCenterStatus::isInstalled()
                        ? &vess::managers::MessageCenterStatus::get()
                        : nullptr) {
        vess::managers::MessageCenterStatus::install(&centre);
    }
    ~ScopedMessageCenter() { vess::managers::MessageCenterStatus::install(previous_); }
    ScopedMessageCenter(const ScopedMessageCenter&) = delete;
    ScopedMessageCenter& operator=(const ScopedMessageCenter&) = delete;

private:
    vess::managers::IMessageCenter* previous_;
};

} // namespace messagecentertest
