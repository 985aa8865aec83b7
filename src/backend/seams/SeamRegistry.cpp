#include "backend/seams/SeamRegistry.h"

#include <optional>
#include <stdexcept>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/LevelTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/seams/IConnectionTexts.h"
#include "backend/seams/ICraftSlots.h"
#include "backend/seams/ICraftingBuildings.h"
#include "backend/seams/IFriendProfiles.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IMessageCenter.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/IPopupQueue.h"
#include "backend/seams/ITextInputDialog.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/ITutorialProbe.h"
#include "backend/seams/IUpgradeEffects.h"
#include "backend/seams/IVazPosts.h"
#include "backend/seams/IVxkManager.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalGpuEventManager.h"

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

class NullPopupQueue final : public IPopupQueue {
public:
    void showSmallPopup(const std::string& message, const std::string&) override {
        dropped("IPopupQueue", "showSmallPopup " + message);
    }
    void showSmallPopupWithClose(const std::string& message, const std::string&,
                                 std::function<void()>) override {
        dropped("IPopupQueue", "showSmallPopupWithClose " + message);
    }
    void showBuyMoreGoldPopup(std::function<void()>) override {
        dropped("IPopupQueue", "showBuyMoreGoldPopup");
    }
    void showLevelUpPopup(const std::shared_ptr<VO::LevelTypeVO>& levelRow) override {
        dropped("IPopupQueue", "showLevelUpPopup " + (levelRow ? std::to_string(levelRow->level) : "null"));
    }
    void killActivePopups() override { dropped("IPopupQueue", "killActivePopups"); }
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

// The message centre is installed by the game root; a read before that is a wiring fault.
class NotInstalledMessageCenter final : public IMessageCenter {
public:
    [[nodiscard]] std::int32_t getNumRequest() const override { fail(); }
    [[nodiscard]] std::int32_t numberOfFriends() const override { fail(); }
    void showPopup(const std::string&) override { fail(); }
    void addNotification(const std::string&) override { fail(); }
    void removeNotification(const std::string&) override { fail(); }
    void showRequestFromFriendPopup(const std::string&, std::int32_t) override { fail(); }

private:
    [[noreturn]] static void fail() {
        throw std::logic_error("IMessageCenter: the message centre is reached before the game installs it");
    }
};

// The friends' profiles are the player's social networks': the game root installs them before
// anything reads them, so a read before that is a wiring fault, not "no friends".
class NotInstalledFriendProfiles final : public IFriendProfiles {
public:
    [[nodiscard]] std::optional<std::vector<std::int32_t>> getAllFriends() const override { fail(); }
    [[nodiscard]] std::optional<FriendDetail> getFriendDetailUsingServerId(std::int32_t) const override {
        fail();
    }
    [[nodiscard]] bool isSocialInterfaceAuthenticated(std::uint32_t) const override { fail(); }
    [[nodiscard]] std::optional<SocialUserVO> getMe(std::uint32_t) const override { fail(); }
    [[nodiscard]] std::optional<SocialUserVO>
    getFriendSocialUserVOBySocialId(std::uint32_t, const std::string&) const override {
        fail();
    }
    [[nodiscard]] std::vector<std::string> allFriendUserIds() const override { fail(); }

private:
    [[noreturn]] static void fail() {
        throw std::logic_error("IFriendProfiles: the friends' profiles are read before the game installs them");
    }
};

// Nothing is being crafted.
class NullCraftSlots final : public ICraftSlots {
public:
    [[nodiscard]] std::vector<std::shared_ptr<VO::IntermediateCraftVO>>
    checkRequirementsCraftingState(const std::vector<std::string>&) const override {
        return {};
    }
    void onIntermediateCraftsComplete(const platform::amf::Value&) override {
        dropped("ICraftSlots", "onIntermediateCraftsComplete");
    }
    [[nodiscard]] int getGlobalCraftStatus() const override { return 0; }
    [[nodiscard]] bool checkIfAnyComplete() const override { return false; }
    [[nodiscard]] std::vector<std::shared_ptr<VO::CraftingSlotVO>>
    getAvailableCraftSlotList() const override {
        return {};
    }
    [[nodiscard]] int getInGameSlotInitedForSlotId(std::int32_t) const override { return -1; }
    [[nodiscard]] int getTimeRemainingByGameSlotID(int) const override { return 0; }
    [[nodiscard]] int getSpeedupCostByGameSlot(int) const override { return 0; }
    [[nodiscard]] int getSpeedupCost(int) const override { return 0; }
    [[nodiscard]] bool isFreeSpeedUp() const override { return false; }
    // No slot to finish: the failure, so that a caller never waits on a reply that never comes.
    void speedUpAndCollectCrafting(int gameSlot, int, std::function<void()>,
                                   std::function<void()> onFailure) override {
        dropped("ICraftSlots", "speedUpAndCollectCrafting " + std::to_string(gameSlot));
        if (onFailure) {
            onFailure();
        }
    }
    void collectCraftingReward(int gameSlot, std::function<void()>,
                               std::function<void()> onFailure) override {
        dropped("ICraftSlots", "collectCraftingReward " + std::to_string(gameSlot));
        if (onFailure) {
            onFailure();
        }
    }
};

} // namespace

namespace {

class NullVazPosts final : public IVazPosts {
public:
    void vazStructureUnlocked(const std::string&, const std::string& key, const std::string&) override {
        dropped("IVazPosts", "vazStructureUnlocked " + key);
    }
    void vazStructureUpgraded(const std::string&, const std::string& key, const std::string&) override {
        dropped("IVazPosts", "vazStructureUpgraded " + key);
    }
    void vazSceneUnlocked(const std::string&, const std::string& name, const std::string&) override {
        dropped("IVazPosts", "vazSceneUnlocked " + name);
    }
    void levelup(std::int32_t level, const std::string&) override {
        dropped("IVazPosts", "levelup " + std::to_string(level));
    }
    void vazCraftCompleted(const std::string&, const std::string& key) override {
        dropped("IVazPosts", "vazCraftCompleted " + key);
    }
    void vazCharacterComplete(const std::string&, const std::string& key, const std::string&) override {
        dropped("IVazPosts", "vazCharacterComplete " + key);
    }
    void vazFinishScene(const std::string&, const std::string& sceneName) override {
        dropped("IVazPosts", "vazFinishScene " + sceneName);
    }
    void shareT3SceneOnNewsfeed(const std::string&, const std::string& name) override {
        dropped("IVazPosts", "shareT3SceneOnNewsfeed " + name);
    }
    void vazKingdomCompleted(const std::string&, const std::string& key) override {
        dropped("IVazPosts", "vazKingdomCompleted " + key);
    }
};

// Nothing to show: each show ends at once, so that what follows it is not held up.
class NullUpgradeEffects final : public IUpgradeEffects {
public:
    void playUpgradeBuildingEffect(std::function<void()> onClose) override {
        dropped("IUpgradeEffects", "playUpgradeBuildingEffect");
        if (onClose) {
            onClose();
        }
    }
    void playUpgradeCharacterEffect() override { dropped("IUpgradeEffects", "playUpgradeCharacterEffect"); }
    void showEnergyReductionBanner(const std::string& title, std::function<void()> onPlayed) override {
        dropped("IUpgradeEffects", "showEnergyReductionBanner " + title);
        if (onPlayed) {
            onPlayed();
        }
    }
};

// No crafting: no recipe, no slot, nothing craftable, no picture.
class NullCraftingBuildings final : public ICraftingBuildings {
public:
    [[nodiscard]] std::shared_ptr<VO::CraftingRecipeBaseVO>
    getCraftForMaterial(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<VO::CraftingRecipeBaseVO>
    getCraftRecipeCharacterVOByCharacter(const std::string& key) const override {
        dropped("ICraftingBuildings", "getCraftRecipeCharacterVOByCharacter " + key);
        return nullptr;
    }
    [[nodiscard]] int getCraftSlotIDByCharacter(const std::string&) const override { return -1; }
    [[nodiscard]] int getCharacterStatus(const VO::CraftingRecipeBaseVO&) const override { return 0; }
    void drawCraftOutputTile(const std::shared_ptr<VO::CraftingRecipeBaseVO>&,
                             std::function<void(std::shared_ptr<platform::BitmapData>)>) override {
        dropped("ICraftingBuildings", "drawCraftOutputTile");
    }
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

class NullTextInputDialog final : public ITextInputDialog {
public:
    void showInputTextDialog(const std::string& title, std::function<void(const std::string&)>) override {
        dropped("ITextInputDialog", "showInputTextDialog " + title);
    }
};

} // namespace

SeamRegistry::SeamRegistry()
    : defaults_(std::make_shared<NullConnectionTexts>(),
                std::make_shared<NullGameRoot>(), std::make_shared<NullKingdomScenes>(),
                std::make_shared<NullPopupFront>(), std::make_shared<NullPopupQueue>(),
                std::make_shared<NullTracker>(), std::make_shared<NullTutorialProbe>(),
                std::make_shared<NullCraftSlots>(),
                std::make_shared<NullVazPosts>(), std::make_shared<NullUpgradeEffects>(),
                std::make_shared<NullCraftingBuildings>(),
                // The HUD menu's later subsystems.
                std::make_shared<NotInstalledMessageCenter>(),
                // The friends' profiles: installed by the game root, nothing stands in.
                std::make_shared<NotInstalledFriendProfiles>(),
                // The social SDK's Google Plus side.
                std::make_shared<NullVxkManager>(),
                // The native dialogs' text input where the device has none.
                std::make_shared<NullTextInputDialog>()),
      seams_(defaults_) {}

} // namespace backend::seams
