#include "backend/seams/SeamRegistry.h"


#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/seams/IConnectionTexts.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/ITutorialProbe.h"
#include "backend/seams/IVxkManager.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"

namespace backend::seams {

namespace {

// The defaults answer only where nothing is installed: the libraries below the game, run on their
// own in their tests. The game installs every seam before its first start. One line per request.
void dropped(const char* seam, const std::string& request) {
    korvex::KorvexHub::log().verbose(seam, "nothing installed; dropped %s", request);
}

class NullConnectionTexts final : public IConnectionTexts {
public:
    [[nodiscard]] std::pair<std::string, std::string>
    noInternetTexts(const std::string& gameLocale) const override {
        dropped("IConnectionTexts", "the no-internet texts of " + gameLocale + " (English given)");
        return {"Internet Alert", "No Internet Connection detected. Please try again."};
    }
};

class NullGameRoot final : public IGameRoot {
public:
    [[nodiscard]] bool isGameFullyLoaded() const override { return false; }
    void forceGameRefresh() override { dropped("IGameRoot", "forceGameRefresh"); }
    void hideLoadingOverlay() override { dropped("IGameRoot", "hideLoadingOverlay"); }
    void worldLoaded() override { dropped("IGameRoot", "worldLoaded"); }
};

// Hidden, locked and unplayable: offering a scene nobody decided on would open a scene the player
// may not have reached.
class NullKingdomScenes final : public IKingdomScenes {
public:
    [[nodiscard]] bool isUnlockedByStructureBaseKey(const std::string& structureBaseKey) const override {
        dropped("IKingdomScenes", "isUnlockedByStructureBaseKey " + structureBaseKey + " (not unlocked)");
        return false;
    }
    [[nodiscard]] bool isRevisitSceneVisible(const std::string& sceneName) const override {
        dropped("IKingdomScenes", "isRevisitSceneVisible " + sceneName + " (not visible)");
        return false;
    }
    [[nodiscard]] bool isT4ScenePlayable(const std::string& sceneName, const std::string&) const override {
        dropped("IKingdomScenes", "isT4ScenePlayable " + sceneName + " (not playable)");
        return false;
    }
    [[nodiscard]] std::shared_ptr<VO::StructureBaseTypeVO>
    getStructureBaseTypeByKey(const std::string& structureBaseKey) const override {
        dropped("IKingdomScenes", "getStructureBaseTypeByKey " + structureBaseKey + " (none given)");
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<VO::StructureTypeVO>
    getStructureTypeByBaseKey(const std::string& structureBaseKey) const override {
        dropped("IKingdomScenes", "getStructureTypeByBaseKey " + structureBaseKey + " (none given)");
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<IStructureEntity>
    getStructureEntityByBaseKey(const std::string& structureBaseKey) const override {
        dropped("IKingdomScenes", "getStructureEntityByBaseKey " + structureBaseKey + " (none given)");
        return nullptr;
    }
};

// The queue counts as ready and no popup as up, so that every request reaches a drop line here.
class NullPopupFront final : public IPopupFront {
public:
    void showRefreshPopup(const std::string& title, const std::string& body, const std::vector<std::string>&,
                          std::function<void()>) override {
        dropped("IPopupFront", "showRefreshPopup " + title + " - " + body);
    }
    void showUpdatePopup(const std::string& header, const std::string& body, bool, bool) override {
        dropped("IPopupFront", "showUpdatePopup " + header + " - " + body);
    }
    [[nodiscard]] bool isUpdatePopupActiveOrQueued() const override { return false; }
    void showMaxEnergyAlert() override { dropped("IPopupFront", "showMaxEnergyAlert"); }
    [[nodiscard]] bool isSlowConnectionPopupShownOrQueued() const override { return false; }
    void showSlowConnectionPopup() override { dropped("IPopupFront", "showSlowConnectionPopup"); }
    void closeSlowConnectionPopups() override {}
    void showAndroidSplashPopup() override { dropped("IPopupFront", "showAndroidSplashPopup"); }
    void closeAndroidSplashPopupIfLast() override {}
    void showLowStoragePopup() override { dropped("IPopupFront", "showLowStoragePopup"); }
    [[nodiscard]] bool isPopupQueueInitialized() const override { return true; }
    [[nodiscard]] bool isLowStoragePopupActive() const override { return false; }
    [[nodiscard]] bool lowStorageWarningShownThisRun() const override { return false; }
};

// Never initialised, so callers track nothing; a call made anyway is still logged.
class NullTracker final : public ITracker {
public:
    [[nodiscard]] bool isInitialized() const override { return false; }
    void trackGameAction(const std::string& context, const std::string& action, const std::string&) override {
        dropped("ITracker", "trackGameAction " + context + " " + action);
    }
    void trackNetworkMapping(const std::string& context, const std::string& action, std::int64_t,
                             const std::string&, const std::string&) override {
        dropped("ITracker", "trackNetworkMapping " + context + " " + action);
    }
};

// No game: nobody's progress is known, so the new player's answer: the first tutorial is owed.
class NullTutorialProbe final : public ITutorialProbe {
public:
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return false; }
};

// The desktop has no social SDK: never a session, so a login fails at once and no friend list
// comes.
class NullVxkManager final : public IVxkManager {
public:
    [[nodiscard]] bool authenicated() const override { return false; }
    void setAuthenicated(bool) override {}
    void authenticate(StatusCallback, StatusCallback onFailure) override {
        dropped("IVxkManager", "authenticate");
        if (onFailure) {
            onFailure("");
        }
    }
    void requestFriendList(StatusCallback, StatusCallback) override {
        dropped("IVxkManager", "requestFriendList");
    }
    [[nodiscard]] std::vector<VxkUser> gpFriends() const override { return {}; }
    void logout() override {}
    void reset() override {}
};

} // namespace

SeamRegistry::SeamRegistry()
    : defaults_(std::make_shared<NullConnectionTexts>(), std::make_shared<NullGameRoot>(),
                std::make_shared<NullKingdomScenes>(), std::make_shared<NullPopupFront>(),
                std::make_shared<NullTracker>(), std::make_shared<NullTutorialProbe>(),
                // The social SDK's Google Plus side.
                std::make_shared<NullVxkManager>()),
      seams_(defaults_) {}

} // namespace backend::seams
