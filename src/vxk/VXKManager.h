#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/seams/IVxkManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vxk/VXKSocialNetwork.h"
#include "vxk/VXKStatus.h"
#include "vxk/VXKUser.h"

namespace vxk {

// The game's front to the in-house SDK, for Google Plus only (the callers check for Android). It
// initialises the library when it is made, opens and closes the session, loads one page of
// friends and unlocks achievements; it keeps the flags and the friend list the game reads. It is
// made once per process: a soft restart keeps the session and the flags.
class VXKManager final
    : public platform::EventDispatcher,
      public backend::seams::IVxkManager,
      public platform::Singleton<VXKManager, platform::ProcessReset::Scope::Process, platform::RemadeShared> {
public:
    using Completion = std::function<void(const VXKStatus&)>;
    using NameCompletion = std::function<void(const std::string&)>;

    static constexpr std::int32_t MAX_FRIENDS = 100;
    // Settings of the build, sent to the library as given; read when the manager is made.
    // The game's id at the SDK: the application name and the environment ("Dev"), letters only.
    static inline std::string SNF_GAME_ID = "BrindleOrvaneDev";
    static inline std::string VXK_SERVER_URL;

    // Initialises the library; an error of the SDK leaves no manager and reaches the caller.
    explicit VXKManager(Token);

    [[nodiscard]] static bool isNoDataAvailable(const VXKStatus& status);

    void authenticate(Completion successCallback, Completion failureCallback);
    void openSession(Completion onComplete = nullptr);
    [[nodiscard]] bool isLoggedIn();
    void user(Completion onComplete = nullptr);
    void requestFriendList(Completion successCallback, Completion failureCallback);
    void showFriendRequestView() {}
    void requestAchievements(NameCompletion successCallback, NameCompletion failureCallback);
    // The SDK unlocks by identifier alone: a percentage below 100 is held back, so that partial
    // progress never unlocks an achievement.
    void submitAchievement(const std::string& achievementIdentifier, double percentComplete = 100,
                           std::function<void(std::shared_ptr<class VXKResult>)> callback = nullptr);
    void logout(Completion onComplete);

    // The seam the social layer reaches it through.
    [[nodiscard]] bool authenicated() const override { return authenicated_; }
    void setAuthenicated(bool value) override { authenicated_ = value; }
    void authenticate(StatusCallback onSuccess, StatusCallback onFailure) override;
    void requestFriendList(StatusCallback onSuccess, StatusCallback onFailure) override;
    [[nodiscard]] std::vector<VxkUser> gpFriends() const override;
    void logout() override { logout(Completion{}); }
    void reset() override;

    [[nodiscard]] bool hasFriends() const { return hasFriends_; }
    void setHasFriends(bool value) { hasFriends_ = value; }
    [[nodiscard]] bool isReady() const { return isReady_; }
    [[nodiscard]] const std::vector<std::shared_ptr<VXKUser>>& friends() const { return gpFriends_; }
    [[nodiscard]] const VXKSocialNetwork& gpNetwork() const { return gpNetwork_; }
    [[nodiscard]] const std::optional<VXKStatus>& gpNetworkStatus() const { return gpNetworkStatus_; }

private:
    void refreshFlags();
    void completeWithComplete(const VXKStatus& status, const Completion& success, const Completion& failure);

    bool useServer_ = false;
    bool useCache_ = false;
    std::string logLevel_ = "3";
    VXKSocialNetwork gpNetwork_{VXKSocialNetwork::GOOGLEPLUS};
    std::optional<VXKStatus> gpNetworkStatus_;
    bool authenicated_ = false;
    bool hasFriends_ = false;
    std::vector<std::shared_ptr<VXKUser>> gpFriends_;
    bool isReady_ = false;
    // Callbacks handed to the SDK hold this; a call finished after the manager went finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vxk
