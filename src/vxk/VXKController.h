/*
 * Puts the whole SDK interface on one process-wide object and passes each operation to the
 * implementation that sdk() returns. The forwarding methods keep no arguments or results: shared
 * pointers and callbacks are moved on, and the answer goes straight back to the caller. They
 * depend on initializeLibrary having run, since sdk() throws before that. The immediate return
 * value tells how the request was taken, while data such as friends or users comes later through
 * the callback, if the implementation calls it.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "extensions/OrvaneExtensionContext.h"
#include "platform/core/Singleton.h"
#include "vxk/IVXK.h"

namespace vxk {

// The one object through which the game uses the in-house SDK: it owns the extension
// "com.tovrin.vxk", picks the implementation for the platform (iOS, Android, or the desktop's
// DefaultController) inside the first initializeLibrary, and forwards every operation to it. The
// completion events are dispatched on it. It lives for the process: a soft restart keeps it.
class VXKController final : public extensions::OrvaneExtensionContext,
                            public IVXK,
                            public platform::Singleton<VXKController, platform::ProcessReset::Scope::Process,
                                                       platform::RemadeShared> {
public:
    // The constructor hands this id to the extension base class, which opens the native side under
    // it.
    static constexpr const char* EXTENSION_ID = "com.tovrin.vxk";

    // Callers don't build the controller themselves: they reach the shared one through instance(),
    // as VXKManager does.
    explicit VXKController(Token);

    // Opens the native context first (a platform without the extension throws here, before any
    // implementation exists), then forwards.
    VXKStatus initializeLibrary(VXKDictionaryPtr settings) override;

    // The settings pointer may be null: VXKManager passes none when its useServer_ is off. The
    // result for the network arrives in the callback, and the returned aggregate is the immediate
    // answer.
    VXKAggregate openSession(const VXKSocialNetwork& network, VXKDictionaryPtr settings,
                             VXKCallback callback = nullptr) override {
        return sdk().openSession(network, std::move(settings), std::move(callback));
    }
    // The calls named after one network return a single VXKStatus, where the calls that take a
    // VXKSocialNetwork argument mostly return an aggregate that is read per network.
    VXKStatus openFacebookSession(VXKDictionaryPtr settings, VXKCallback callback = nullptr) override {
        return sdk().openFacebookSession(std::move(settings), std::move(callback));
    }
    VXKStatus openGameCenterSession(VXKDictionaryPtr settings, VXKCallback callback = nullptr) override {
        return sdk().openGameCenterSession(std::move(settings), std::move(callback));
    }
    VXKStatus openGooglePlusSession(VXKDictionaryPtr settings, VXKCallback callback = nullptr) override {
        return sdk().openGooglePlusSession(std::move(settings), std::move(callback));
    }
    // VXKManager uses this for both logout and reset, and reads the outcome from the callback's
    // result, not from the returned aggregate.
    VXKAggregate closeSession(const VXKSocialNetwork& network, VXKCallback callback = nullptr) override {
        return sdk().closeSession(network, std::move(callback));
    }
    VXKStatus closeFacebookSession(VXKCallback callback = nullptr) override {
        return sdk().closeFacebookSession(std::move(callback));
    }
    VXKStatus closeGameCenterSession(VXKCallback callback = nullptr) override {
        return sdk().closeGameCenterSession(std::move(callback));
    }
    VXKStatus closeGooglePlusSession(VXKCallback callback = nullptr) override {
        return sdk().closeGooglePlusSession(std::move(callback));
    }
    // The session questions take no callback: their answer is the return value, asked from the
    // implementation at each call and not cached here.
    VXKSessionState getSessionState(const VXKSocialNetwork& network) override {
        return sdk().getSessionState(network);
    }
    bool isSNAuthorized(const VXKSocialNetwork& network) override { return sdk().isSNAuthorized(network); }
    // VXKManager::isLoggedIn rests on this answer, and through refreshFlags so does the flag that
    // lets its friend and achievement requests through.
    bool isSNLoggedIn(const VXKSocialNetwork& network) override { return sdk().isSNLoggedIn(network); }
    std::string getSessionToken(const VXKSocialNetwork& network) override {
        return sdk().getSessionToken(network);
    }
    VXKAggregate publishActivity(const VXKSocialNetwork& network, std::shared_ptr<VXKActivity> activity,
                                 VXKCallback callback = nullptr) override {
        return sdk().publishActivity(network, std::move(activity), std::move(callback));
    }
    VXKAggregate publishActivityWithDialog(const VXKSocialNetwork& network,
                                           std::shared_ptr<VXKActivity> activity,
                                           VXKCallback callback = nullptr) override {
        return sdk().publishActivityWithDialog(network, std::move(activity), std::move(callback));
    }
    // No network is passed, so the caller cannot narrow this query to one; maxCount is forwarded
    // unchecked.
    VXKStatus getStrangers(std::int32_t maxCount, VXKCallback callback = nullptr) override {
        return sdk().getStrangers(maxCount, std::move(callback));
    }
    // Default arguments are chosen by the static type of the caller's pointer, so these apply to
    // calls made through VXKController, and calls through IVXK use the ones declared there. Keep
    // the two in step. For example, getFriends(network, filter) here asks with null settings, from
    // 0, for at most 200, and without a callback.
    VXKAggregate getFriends(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                            VXKDictionaryPtr filterSettings = nullptr, std::int32_t startFrom = 0,
                            std::int32_t limitMax = 200, VXKCallback callback = nullptr) override {
        return sdk().getFriends(network, filter, std::move(filterSettings), startFrom, limitMax,
                                std::move(callback));
    }
    // The ids travel in a shared VXKArray, not copied here, so the caller should leave the list
    // alone until the request is done. An id added by pushInt can't be 0, because that push is
    // refused.
    VXKStatus getUsersByIDs(const VXKSocialNetwork& network, std::shared_ptr<VXKArray> userIds,
                            VXKCallback callback = nullptr) override {
        return sdk().getUsersByIDs(network, std::move(userIds), std::move(callback));
    }
    VXKAggregate getCurrentUser(const VXKSocialNetwork& network, VXKCallback callback = nullptr) override {
        return sdk().getCurrentUser(network, std::move(callback));
    }
    // The score is a double and goes on as it is: no range check or rounding happens at this
    // level.
    VXKAggregate setLeaderboardScore(const VXKSocialNetwork& network, double score,
                                     VXKCallback callback = nullptr) override {
        return sdk().setLeaderboardScore(network, score, std::move(callback));
    }
    // This call has its own callback type, VXKPhotoRequest::GameCallback, so a VXKCallback meant
    // for the other operations doesn't belong here. The destination and the dimensions may be left
    // out; they are then passed on as a null pointer and an empty optional.
    VXKStatus
    getUserPhotoThumbnail(const VXKSocialNetwork& network, const VXKUserPhotoThumbnailSize& size,
                          std::shared_ptr<VXKUser> user, VXKPhotoRequest::GameCallback callback = nullptr,
                          std::shared_ptr<platform::DisplayObject> imageDestination = nullptr,
                          std::optional<platform::Rectangle> imageDimensions = std::nullopt) override {
        return sdk().getUserPhotoThumbnail(network, size, std::move(user), std::move(callback),
                                           std::move(imageDestination), std::move(imageDimensions));
    }
    VXKStatus changePlayerHandle(const std::string& newHandle, VXKCallback callback = nullptr) override {
        return sdk().changePlayerHandle(newHandle, std::move(callback));
    }
    // Unlike getFriends, the settings and the range have no defaults here, so the caller has to
    // state both the start and the limit.
    VXKStatus getFacebookFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                 std::int32_t startFrom, std::int32_t limitMax,
                                 VXKCallback callback = nullptr) override {
        return sdk().getFacebookFriends(filter, std::move(filterSettings), startFrom, limitMax,
                                        std::move(callback));
    }
    // Takes a filter but no start or limit, so the caller cannot page through the neighbors with
    // this call.
    VXKAggregate getNeighbors(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                              VXKDictionaryPtr filterSettings, VXKCallback callback = nullptr) override {
        return sdk().getNeighbors(network, filter, std::move(filterSettings), std::move(callback));
    }
    VXKStatus getGameCenterFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                   std::int32_t startFrom, std::int32_t limitMax,
                                   VXKCallback callback = nullptr) override {
        return sdk().getGameCenterFriends(filter, std::move(filterSettings), startFrom, limitMax,
                                          std::move(callback));
    }
    std::string getPlayerHandle() override { return sdk().getPlayerHandle(); }
    // The range is forwarded as given; negative or oversized values are not corrected on the way.
    VXKStatus getRequests(std::int32_t start, std::int32_t limitMax,
                          VXKCallback callback = nullptr) override {
        return sdk().getRequests(start, limitMax, std::move(callback));
    }
    VXKStatus getRequestsByType(const VXKRequestType& type, std::int32_t start, std::int32_t limitMax,
                                VXKCallback callback = nullptr) override {
        return sdk().getRequestsByType(type, start, limitMax, std::move(callback));
    }
    // One reply type goes with the whole list of ids, so accepting some requests and answering
    // others differently takes a separate call for each reply type.
    VXKStatus replyRequests(const VXKReplyType& replyType, std::shared_ptr<VXKArray> requestIds,
                            VXKCallback callback = nullptr) override {
        return sdk().replyRequests(replyType, std::move(requestIds), std::move(callback));
    }
    // The request object is shared with the implementation and not copied here, so a change made
    // to it after the call may still be seen there.
    VXKAggregate sendRequest(const VXKSocialNetwork& network, std::shared_ptr<VXKRequest> request,
                             VXKCallback callback = nullptr) override {
        return sdk().sendRequest(network, std::move(request), std::move(callback));
    }
    // There is no progress argument: an achievement is either unlocked or not.
    // VXKManager::submitAchievement therefore holds back anything below 100 percent.
    VXKAggregate unlockAchievement(const VXKSocialNetwork& network, const std::string& achievementId,
                                   VXKCallback callback = nullptr) override {
        return sdk().unlockAchievement(network, achievementId, std::move(callback));
    }
    VXKAggregate viewAchievements(const VXKSocialNetwork& network, VXKCallback callback = nullptr) override {
        return sdk().viewAchievements(network, std::move(callback));
    }
    // The two registered answers are CANCEL (0) and OVERWRITE (1), but the enum type doesn't
    // range-check, so another number would be forwarded too.
    VXKStatus setIDMappingConflictResolution(const VXKIDMappingConflictResolution& resolution,
                                             VXKCallback callback = nullptr) override {
        return sdk().setIDMappingConflictResolution(resolution, std::move(callback));
    }
    // The interval isn't stored here, so the getter reports what the implementation holds and not
    // simply the last value passed in.
    VXKStatus setRunFrameInterval(double interval) override { return sdk().setRunFrameInterval(interval); }
    double getRunFrameInterval() override { return sdk().getRunFrameInterval(); }

    // The native calls that went out through this context (the desktop's implementation makes none).
    platform::amf::Value call(const std::string& method,
                              const std::vector<platform::amf::Value>& args = {}) override;
    [[nodiscard]] std::size_t nativeCalls() const { return nativeCalls_; }
    // "DefaultController", "AndroidController", "IOSController", or "none" before initializeLibrary.
    [[nodiscard]] std::string implementationName() const;

    // The static form gives the type's description without an instance; the virtual one below
    // returns the same object, so both ways of asking agree.
    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    // Before initializeLibrary there is no context to inject the implementation with: that is a
    // programming error and throws.
    IVXK& sdk();

    // Raised in call() and not set back by this class, so it counts over the life of the object.
    // To measure one operation, compare the value before and after it.
    std::size_t nativeCalls_ = 0;
};

} // namespace vxk
