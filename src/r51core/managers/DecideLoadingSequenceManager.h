/*
 * Shares one load profile across the program and answers questions about the player by passing
 * them to it. The normal order is `initialize`, then any number of updates, then `reset`, which
 * drops the profile and allows `initialize` again.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Singleton.h"
#include "r51core/managers/UserLoadProfileEnum.h"

namespace r51core::managers {

// Holds the player's load profile for the staged download.
class DecideLoadingSequenceManager : public platform::Singleton<DecideLoadingSequenceManager> {
    // Lets the singleton base reach the private constructor.
    friend Singleton;

public:
    static constexpr const char* USER_LOAD_PROFILE_UPDATE_EVENT = "user_load_profile_update_event";

    // Throws "LoadingSequenceDeciderManager is alredy initialized" when initialised.
    void initialize(std::shared_ptr<UserLoadProfileEnum> profile);
    void reset();
    void updateUserLoadProfile(std::shared_ptr<UserLoadProfileEnum> profile);

    // Returns a reference to the member, so it shows later updates and may be null before a
    // profile is set or after `reset`.
    [[nodiscard]] const std::shared_ptr<UserLoadProfileEnum>& getUserLoadProfile() const { return profile_; }
    // This and the queries below dereference the profile, so a non-null one must have been set
    // first.
    [[nodiscard]] bool isNewUser() const { return profile_->isInitialProfile(); }
    [[nodiscard]] bool isFinalProfileUser() const { return profile_->isFinalProfile(); }
    [[nodiscard]] bool isUserAtLeast(const std::string& key) const { return profile_->isUserAtLeast(key); }
    [[nodiscard]] bool isUserInProfile(const std::string& key) const {
        return profile_->isUserInProfile(key);
    }
    void printState() const { profile_->printState(); }
    // Throws "LoadingSequenceDeciderManager is not initialized" before initialize; else nothing.
    void loadInitialLoadProfileAssets() const;
    // Tells whether `initialize` has run since the last `reset`, not whether a profile is held.
    [[nodiscard]] bool isInitialized() const { return initialized_; }

private:
    DecideLoadingSequenceManager() = default;
    std::shared_ptr<UserLoadProfileEnum> profile_;
    bool initialized_ = false;
};

} // namespace r51core::managers
