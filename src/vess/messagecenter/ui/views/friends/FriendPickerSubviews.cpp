/*
 * Keeps one replaceable maker for each of the two views and calls it on request.
 */
#include "vess/messagecenter/ui/views/friends/FriendPickerSubviews.h"

#include <utility>

#include "platform/display/DisplayObject.h"

namespace vess::messagecenter::friends {

namespace {
// A function-local static is created on first use, so registering works even during another source
// file's static initialisation.
FriendPickerSubviews::Maker& loginMaker() {
    static FriendPickerSubviews::Maker maker;
    return maker;
}
FriendPickerSubviews::Maker& inviteMaker() {
    static FriendPickerSubviews::Maker maker;
    return maker;
}
} // namespace

void FriendPickerSubviews::registerLoginView(Maker maker) {
    loginMaker() = std::move(maker);
}

void FriendPickerSubviews::registerInviteView(Maker maker) {
    inviteMaker() = std::move(maker);
}

std::shared_ptr<platform::DisplayObject> FriendPickerSubviews::makeLoginView() {
    // Calling an empty `std::function` throws, so an unregistered maker gives null instead.
    return loginMaker() ? loginMaker()() : nullptr;
}

std::shared_ptr<platform::DisplayObject> FriendPickerSubviews::makeInviteView() {
    return inviteMaker() ? inviteMaker()() : nullptr;
}

} // namespace vess::messagecenter::friends
