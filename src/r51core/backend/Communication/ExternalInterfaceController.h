#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"

namespace r51core::backend {

// The bridge to the web page that hosts a browser build. The game runs on phones, tablets and the
// desktop, where there is no such page: every operation is here so that its callers work
// unchanged, the page requests only leave full-screen display, and the queries give the answers
// the callers rely on. One per process, made on first use.
class ExternalInterfaceController
    : public platform::Singleton<ExternalInterfaceController, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    using Handler = std::function<void(const platform::amf::Value&)>;

    // No news-feed function, no calls recorded.
    void reset() {
        newsFeedFunction = nullptr;
        calls_.clear();
    }

    // Whether the page's scripting interface is there: never, in this build.
    [[nodiscard]] static bool available() { return false; }

    // --- fixed answers
    [[nodiscard]] static bool isBrowserIE() { return false; }
    // The page would say 1 for a new player; without a page no caller waits for it.
    [[nodiscard]] static int isNewUser() { return 0; }
    [[nodiscard]] static bool isVideoOver() { return true; }

    // --- page requests: they leave full-screen display and do nothing else
    void sendNeighborRequest(const std::string& source);
    void askForBookmark();
    void oneClickInvite(const std::string& socialId, const std::string& source);
    void showMonetizationPage();
    void showNonPayerSalePage(bool freeGold);
    void showMonetizationPageSilver();
    void sendGift(const std::string& source, const platform::amf::Value& parameters = {});
    void sendParticularGift(const std::string& giftKey);
    void showMessageCenter();
    void openMessageCenterMailboxTab();
    void giftForFriend(const std::string& socialId, const std::string& source = "fromFlash");
    void specificGiftForMultipleFriends(const std::string& giftKey, const std::string& socialIds,
                                        const std::string& source = "fromFlash");
    void likeApp();
    void subscribeApp();

    // --- nothing to do without a page
    void addCallBack(const std::string& functionName, Handler handler) {
        (void)functionName;
        (void)handler;
    }
    // Nothing reaches a page; the calls are recorded, in order, so that what the game would have
    // told the page can be read back (tests, the debug console).
    struct Call {
        std::string functionName;
        platform::amf::Value arguments;
    };
    void call(const std::string& functionName, const platform::amf::Value& arguments = {}) {
        calls_.push_back({functionName, arguments});
    }
    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    void updateJSGold(std::int32_t amount) { (void)amount; }
    void notifyJSForLevelUp() {}
    void notifyJSGameLoaded() {}
    void enableTab(const std::string& tabId, bool on) {
        (void)tabId;
        (void)on;
    }
    // What the refresh popup's button does on the studio's own network in place of a restart.
    void refreshDestinationGame() {}
    void resetRewardsInJS() {}
    void getUserBasicInfo() {}
    void getFriendsInfo() {}
    void getAppLike() {}
    void getAppBookmark() {}
    void getInviteExcludeSnfIds() {}
    void getGiftExcludeSnfIds() {}
    void showTopNavBar() {}
    void notifyJSAboutNeighborsSnfIds(const std::string& socialIds) { (void)socialIds; }
    void postOpenGraphAction(const std::string& objectType, const platform::amf::Value& parameters) {
        (void)objectType;
        (void)parameters;
    }
    void postWLCOpenGraphAction(const std::string& actionType, const platform::amf::Value& parameters,
                                double score = 0) {
        (void)actionType;
        (void)parameters;
        (void)score;
    }

    // A newsfeed post of the web viral controller. Without a page nothing is posted (the call is
    // recorded, its code with the locale suffix, the values and the three flags); a launch locale
    // without a country part is logged and nothing is recorded.
    void sendSocialAction(const std::string& viralCode, const platform::amf::Value& templateData,
                          bool switchBack = false, bool canShowNewsfeedNotification = true,
                          bool isVAZ = false);
    // The code with the launch locale appended ("level_reach_fr_FR"), unchanged for "en_us". Throws
    // "Invalid locale <locale>" for a locale without "_".
    [[nodiscard]] static std::string viralCodeForLocale(const std::string& viralCode);

    // Called with a post's image address; nothing in the game sets it.
    std::function<void(const std::string& imageURL)> newsFeedFunction;

private:
    ExternalInterfaceController() = default;
    std::vector<Call> calls_;
    static void leaveFullScreen();
};

} // namespace r51core::backend
