#include "r51core/device/DesktopDeviceIdentification.h"

#include <cstdint>
#include <random>

#include "r51core/utils/SharedObjectUtils.h"

namespace r51core::device {

namespace {
std::string freshId() {
    // 128 bits in the 8-4-4-4-12 form of the device ids, from the system's entropy and never from
    // the game's random source: a script run seeds that for its play, and every new storage folder
    // must still be a new device.
    static const char* hex = "0123456789ABCDEF";
    std::random_device entropy;
    std::uniform_int_distribution<int> draw(0, 255);
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            out += '-';
        }
        const auto byte = static_cast<std::uint8_t>(draw(entropy));
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
    return out;
}
} // namespace

std::string DesktopDeviceIdentification::deviceUid() const {
    auto store = utils::SharedObjectUtils::getSharedObject(STORE_KEY, false);
    if (store) {
        platform::amf::Value kept = store->data().get(PROPERTY);
        if (kept.isString() && !kept.stringRef().empty()) {
            return kept.stringRef();
        }
    }
    std::string id = freshId();
    utils::SharedObjectUtils::setSharedObject(STORE_KEY, PROPERTY, platform::amf::Value(id), false);
    return id;
}

} // namespace r51core::device
