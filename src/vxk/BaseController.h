#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "extensions/INativeExtensionContext.h"
#include "korvex/injection/Injectable.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/EventDispatcher.h"
#include "vxk/IVXK.h"

namespace vxk {

// The native bridge that the iOS and Android builds share: every operation is a call of the
// native function of the same name, tagged with a call id; the caller's callback waits under that
// id until the native side reports the call finished ("executeAsyncCallback"); completion codes
// become typed events on the context (the controller).
//
// The counter and both tables belong to the process: a soft restart keeps them, so that ids stay
// unique and calls in flight still finish.
class BaseController : public IVXK, public korvex::injection::Injectable {
public:
    // How a report that cannot be read is told (the game hands its error overlay in).
    using ErrorReport = std::function<void(const std::exception& error, const std::string& message)>;

    std::shared_ptr<extensions::INativeExtensionContext> context; // [Inject]
    std::shared_ptr<korvex::logging::FormattedLogger> log;        // [Inject]

    // [PostInject]: subscribes to the context's status reports, for the process.
    virtual void onPostInject();

    VXKStatus initializeLibrary(VXKDictionaryPtr settings) override;
    VXKAggregate openSession(const VXKSocialNetwork& network, VXKDictionaryPtr settings,
                             VXKCallback callback) override;
    VXKStatus openFacebookSession(VXKDictionaryPtr settings, VXKCallback callback) override;
    VXKStatus openGameCenterSession(VXKDictionaryPtr settings, VXKCallback callback) override;
    VXKStatus openGooglePlusSession(VXKDictionaryPtr settings, VXKCallback callback) override;
    VXKAggregate closeSession(const VXKSocialNetwork& network, VXKCallback callback) override;
    VXKStatus closeFacebookSession(VXKCallback callback) override;
    VXKStatus closeGameCenterSession(VXKCallback callback) override;
    VXKStatus closeGooglePlusSession(VXKCallback callback) override;
    VXKSessionState getSessionState(const VXKSocialNetwork& network) override;
    bool isSNAuthorized(const VXKSocialNetwork& network) override;
    bool isSNLoggedIn(const VXKSocialNetwork& network) override;
    std::string getSessionToken(const VXKSocialNetwork& network) override;
    VXKAggregate publishActivity(const VXKSocialNetwork& network, std::shared_ptr<VXKActivity> activity,
                                 VXKCallback callback) override;
    VXKAggregate publishActivityWithDialog(const VXKSocialNetwork& network,
                                           std::shared_ptr<VXKActivity> activity,
                                           VXKCallback callback) override;
    VXKStatus getStrangers(std::int32_t maxCount, VXKCallback callback) override;
    VXKAggregate getFriends(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                            VXKDictionaryPtr filterSettings, std::int32_t startFrom, std::int32_t limitMax,
                            VXKCallback callback) override;
    VXKStatus getUsersByIDs(const VXKSocialNetwork& network, std::shared_ptr<VXKArray> userIds,
                            VXKCallback callback) override;
    VXKAggregate getCurrentUser(const VXKSocialNetwork& network, VXKCallback callback) override;
    VXKAggregate setLeaderboardScore(const VXKSocialNetwork& network, double score,
                                     VXKCallback callback) override;
    VXKStatus getUserPhotoThumbnail(const VXKSocialNetwork& network, const VXKUserPhotoThumbnailSize& size,
                                    std::shared_ptr<VXKUser> user, VXKPhotoRequest::GameCallback callback,
                                    std::shared_ptr<platform::DisplayObject> imageDestination,
                                    std::optional<platform::Rectangle> imageDimensions) override;
    VXKStatus changePlayerHandle(const std::string& newHandle, VXKCallback callback) override;
    VXKStatus getFacebookFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                 std::int32_t startFrom, std::int32_t limitMax,
                                 VXKCallback callback) override;
    VXKAggregate getNeighbors(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                              VXKDictionaryPtr filterSettings, VXKCallback callback) override;
    VXKStatus getGameCenterFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                   std::int32_t startFrom, std::int32_t limitMax,
                                   VXKCallback callback) override;
    std::string getPlayerHandle() override;
    VXKStatus getRequests(std::int32_t start, std::int32_t limitMax, VXKCallback callback) override;
    VXKStatus getRequestsByType(const VXKRequestType& type, std::int32_t start, std::int32_t limitMax,
                                VXKCallback callback) override;
    VXKStatus replyRequests(const VXKReplyType& replyType, std::shared_ptr<VXKArray> requestIds,
                            VXKCallback callback) override;
    VXKAggregate sendRequest(const VXKSocialNetwork& network, std::shared_ptr<VXKRequest> request,
                             VXKCallback callback) override;
    VXKAggregate unlockAchievement(const VXKSocialNetwork& network, const std::string& achievementId,
                                   VXKCallback callback) override;
    VXKAggregate viewAchievements(const VXKSocialNetwork& network, VXKCallback callback) override;
    VXKStatus setIDMappingConflictResolution(const VXKIDMappingConflictResolution& resolution,
                                             VXKCallback callback) override;
    VXKStatus setRunFrameInterval(double interval) override;
    double getRunFrameInterval() override;

    // The process's tables, for the finishing of calls.
    [[nodiscard]] static VXKCallback getCallbackForKey(const std::string& id);
    [[nodiscard]] static std::shared_ptr<VXKPhotoRequest> getDictionaryForKey(const std::string& id);
    static void removeKeyAndCallback(const std::string& id);
    static void removeKeyAndDictionary(const std::string& id);
    [[nodiscard]] static bool hasCallbackForKey(const std::string& id);
    [[nodiscard]] static bool hasDictionaryForKey(const std::string& id);

    static void setErrorReport(ErrorReport report);

    // A completion report (code, text) as the native side raised it.
    virtual void onStatus(const std::string& code, const std::string& text);

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    explicit BaseController(std::string logSource) : logSource_(std::move(logSource)) {}

    // The native call with a fresh call id; a callback waits under that id.
    platform::amf::Value callContext(const std::string& name, std::vector<platform::amf::Value> args,
                                     VXKCallback callback = nullptr);
    // As callContext, the photo request waiting under the id in place of a callback.
    platform::amf::Value callContextWithDictionary(const std::string& name,
                                                   std::vector<platform::amf::Value> args,
                                                   std::shared_ptr<VXKPhotoRequest> request);
    [[nodiscard]] static std::string nextCallId();
    void dispatchOnContext(platform::Event& event);
    void reportUnreadable(const std::exception& error, const std::string& code);
    // A completion code that a platform reads itself (true when it did).
    virtual bool handlesOwnCode(const std::string& code, const std::string& text) {
        (void)code;
        (void)text;
        return false;
    }

    std::string logSource_;

private:
    platform::ScopedListener statusListener_;
};

} // namespace vxk
