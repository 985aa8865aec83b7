/*
 * Keeps a process-wide list of load profiles, finds them by name, and compares a profile's place
 * in its own order with a given key. Profiles have to be registered before fromString can find
 * them. Four of the base's queries throw, so a subclass must override those that get called.
 */
#include "r51core/managers/UserLoadProfileEnum.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Error.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"

namespace r51core::managers {

namespace {
// Built on first use, so a profile may be registered during static initialisation of another
// source file.
std::vector<std::shared_ptr<UserLoadProfileEnum>>& registry() {
    static std::vector<std::shared_ptr<UserLoadProfileEnum>> list;
    return list;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // The size check has to come first, since std::equal reads as many characters of b as a has.
    // The casts keep negative char values out of std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

[[noreturn]] void abstractCall() {
    throw platform::Error("only call from override");
}
} // namespace

std::shared_ptr<UserLoadProfileEnum> UserLoadProfileEnum::fromString(const std::string& name) {
    for (const auto& p : registry()) {
        if (equalsIgnoringCase(p->profileName(), name)) {
            return p;
        }
    }
    throw platform::Error("Unknown User Load Profile name: " + name);
}

void UserLoadProfileEnum::registerProfile(std::shared_ptr<UserLoadProfileEnum> profile) {
    // Duplicates are not refused; of two profiles with the same name, the one registered earlier
    // is found.
    registry().push_back(std::move(profile));
}

void UserLoadProfileEnum::clearRegistry() {
    registry().clear();
}

bool UserLoadProfileEnum::isInitialProfile() const {
    abstractCall();
}
bool UserLoadProfileEnum::isFinalProfile() const {
    abstractCall();
}
UserLoadProfileEnum::Descriptors UserLoadProfileEnum::getDescriptorsNeedToDownLoadDuringPreloader() const {
    abstractCall();
}
UserLoadProfileEnum::Descriptors UserLoadProfileEnum::getDescriptorsNeedToDownLoadJustAfterPreloader() const {
    abstractCall();
}

// With the order {"a", "b", "c"} and a profile named "b" (position 1), "a" passes as 0 <= 1 and
// "c" fails as 2 <= 1. Unlike fromString, the comparison is case-sensitive. A profile whose own
// name is outside the order has position -1 and passes only for keys that are outside it too.
bool UserLoadProfileEnum::isUserAtLeast(const std::string& key) const {
    auto position = [this](const std::string& n) -> long {
        auto it = std::find(profileOrder_.begin(), profileOrder_.end(), n);
        return it == profileOrder_.end() ? -1 : static_cast<long>(it - profileOrder_.begin());
    };
    return position(key) <= position(name_);
}

void UserLoadProfileEnum::printState() const {
    R51::logger().log(R51LogLevel::LOG_LEVEL_PRINT, "UserLoadProfileEnum:printState",
                      "The user's current state is " + name_);
}

} // namespace r51core::managers
