/*
 * Declares an implementation of IVXK that needs no native side, so callers can hold it through the
 * interface like any other. The injector reaches its two members through the type description,
 * which can be had from the class or from an instance. Apart from those members an object has no
 * state, and no operation depends on an earlier one. Answers come in three shapes: a status, an
 * aggregate of statuses, or a plain value such as a flag, text or number.
 */
#pragma once

#include <memory>
#include <string>

#include "extensions/INativeExtensionContext.h"
#include "korvex/injection/Injectable.h"
#include "korvex/logging/FormattedLogger.h"
#include "vxk/IVXK.h"

namespace vxk {

// The SDK on platforms that have none (the desktop): one INFO line per operation and a fixed answer
// at once; nothing native, no call id, no callback and no event.
class DefaultController : public IVXK, public korvex::injection::Injectable {
public:
    // May be null: the operations then write to the platform trace, so an object made without the
    // injector still works.
    std::shared_ptr<korvex::logging::FormattedLogger> log;        // [Inject]
    // Filled by injection but not read by the operations, so a null context changes no answer.
    std::shared_ptr<extensions::INativeExtensionContext> context; // [Inject], never called

    // Not a precondition for the operations below, which answer the same without it. Null settings
    // are fine, as they are not read.
    VXKStatus initializeLibrary(VXKDictionaryPtr settings) override;
    // Callbacks are ignored throughout this class, so an empty one may be passed. A caller has to
    // act on the returned value alone.
    VXKAggregate openSession(const VXKSocialNetwork& network, VXKDictionaryPtr settings,
                             VXKCallback callback) override;
    VXKStatus openFacebookSession(VXKDictionaryPtr settings, VXKCallback callback) override;
    VXKStatus openGameCenterSession(VXKDictionaryPtr settings, VXKCallback callback) override;
    VXKStatus openGooglePlusSession(VXKDictionaryPtr settings, VXKCallback callback) override;
    VXKAggregate closeSession(const VXKSocialNetwork& network, VXKCallback callback) override;
    VXKStatus closeFacebookSession(VXKCallback callback) override;
    VXKStatus closeGameCenterSession(VXKCallback callback) override;
    VXKStatus closeGooglePlusSession(VXKCallback callback) override;
    // Tells of no login and no authorization for each network, also after an open call that
    // returned SUCCESS.
    VXKSessionState getSessionState(const VXKSocialNetwork& network) override;
    bool isSNAuthorized(const VXKSocialNetwork& network) override;
    bool isSNLoggedIn(const VXKSocialNetwork& network) override;
    std::string getSessionToken(const VXKSocialNetwork& network) override;
    VXKAggregate publishActivity(const VXKSocialNetwork& network, std::shared_ptr<VXKActivity> activity,
                                 VXKCallback callback) override;
    VXKAggregate publishActivityWithDialog(const VXKSocialNetwork& network,
                                           std::shared_ptr<VXKActivity> activity,
                                           VXKCallback callback) override;
    // Counts, offsets and limits are not checked in this class: a negative or zero value is
    // answered with SUCCESS like any other.
    VXKStatus getStrangers(std::int32_t maxCount, VXKCallback callback) override;
    VXKAggregate getFriends(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                            VXKDictionaryPtr filterSettings, std::int32_t startFrom, std::int32_t limitMax,
                            VXKCallback callback) override;
    VXKStatus getUsersByIDs(const VXKSocialNetwork& network, std::shared_ptr<VXKArray> userIds,
                            VXKCallback callback) override;
    VXKAggregate getCurrentUser(const VXKSocialNetwork& network, VXKCallback callback) override;
    VXKAggregate setLeaderboardScore(const VXKSocialNetwork& network, double score,
                                     VXKCallback callback) override;
    // The callback has the photo request's own type and not VXKCallback, since it takes a status
    // together with a picture. The destination and dimensions are optional and are left untouched
    // here.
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
    // A fixed placeholder text, not affected by changePlayerHandle.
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
    // The interval is dropped, so the getter below does not give it back.
    VXKStatus setRunFrameInterval(double interval) override;
    double getRunFrameInterval() override;

    // Usable without an object, so the class can be described before the first instance is made.
    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    // Forwards to the static description, so code that holds only an Injectable gets the same
    // members to fill. A subclass that adds injected members would have to override this, or they
    // would stay unset.
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    // To be called first in each operation, with the bare method name; the parentheses are added
    // when the line is written. The name must not be null, as it is used as a C string.
    void said(const char* operation);
};

} // namespace vxk
