#pragma once

#include <memory>
#include <string>
#include <vector>

namespace r51core::managers {

// A load profile: how far the player has come, so the staged download can load less for a new
// player. The base is abstract; the game's profiles are a subclass that fills the registry.
class UserLoadProfileEnum {
public:
    using Descriptors = std::vector<std::shared_ptr<void>>;

    virtual ~UserLoadProfileEnum() = default;

    // The first registered profile whose name equals `name` ignoring case; throws
    // "Unknown User Load Profile name: <name>" otherwise.
    [[nodiscard]] static std::shared_ptr<UserLoadProfileEnum> fromString(const std::string& name);
    static void registerProfile(std::shared_ptr<UserLoadProfileEnum> profile);
    static void clearRegistry();

    [[nodiscard]] virtual bool isInitialProfile() const;
    [[nodiscard]] virtual bool isFinalProfile() const;
    // The name equals `key` exactly.
    [[nodiscard]] virtual bool isUserInProfile(const std::string& key) const { return name_ == key; }
    [[nodiscard]] virtual const std::string& profileName() const { return name_; }
    // The position of `key` in the order is at most the profile's own; a key outside the order
    // (position -1) always passes.
    [[nodiscard]] virtual bool isUserAtLeast(const std::string& key) const;
    [[nodiscard]] virtual Descriptors getDescriptorsNeedToDownLoadDuringPreloader() const;
    [[nodiscard]] virtual Descriptors getDescriptorsNeedToDownLoadJustAfterPreloader() const;
    virtual void printState() const;

protected:
    UserLoadProfileEnum(std::string name, std::vector<std::string> profileOrder)
        : name_(std::move(name)), profileOrder_(std::move(profileOrder)) {}

    std::string name_;
    std::vector<std::string> profileOrder_;
};

} // namespace r51core::managers
