#pragma once

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace vess::messagecenter::friends {

// Where a picker with nobody to offer gets its Facebook views: the login view while Facebook is not
// logged in, the invite view once it is. The subsystem that builds those views registers their
// makers; without a maker a picker shows nothing in that place (logged once per picker).
class FriendPickerSubviews {
public:
    using Maker = std::function<std::shared_ptr<platform::DisplayObject>()>;

    FriendPickerSubviews() = delete;

    static void registerLoginView(Maker maker);
    static void registerInviteView(Maker maker);
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> makeLoginView();
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> makeInviteView();
};

} // namespace vess::messagecenter::friends
