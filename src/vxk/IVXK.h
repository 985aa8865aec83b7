/*
 * Declares the abstract contract through which the program drives the social SDK; IOSController
 * overrides its Game Center part. Operations that take a network mostly answer with an aggregate,
 * since one network value can be a mask and each network in it may fare differently. Operations
 * bound to one network or to none answer with a plain status. A caller checks that immediate
 * answer first and takes the data from the callback's result later. In the common C++ ABIs the
 * declaration order sets the virtual table's layout, so adding or moving an operation means
 * rebuilding every user.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"
#include "vxk/VXKActivity.h"
#include "vxk/VXKAggregateStatus.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKDictionary.h"
#include "vxk/VXKFriendFilter.h"
#include "vxk/VXKIDMappingConflictResolution.h"
#include "vxk/VXKPhotoRequest.h"
#include "vxk/VXKReplyType.h"
#include "vxk/VXKRequest.h"
#include "vxk/VXKRequestType.h"
#include "vxk/VXKResult.h"
#include "vxk/VXKSessionState.h"
#include "vxk/VXKSocialNetwork.h"
#include "vxk/VXKStatus.h"
#include "vxk/VXKUser.h"
#include "vxk/VXKUserPhotoThumbnailSize.h"

namespace vxk {

// A call's completion: run once, with the call's result (none when the SDK sent none).
using VXKCallback = std::function<void(std::shared_ptr<VXKResult>)>;
using VXKAggregate = std::shared_ptr<VXKAggregateStatus>;
using VXKDictionaryPtr = std::shared_ptr<VXKDictionary>;

// The in-house SDK's operations, in slot order. The asynchronous ones answer at once (an error
// there means the call failed at once) and finish later through their callback.
class IVXK {
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~IVXK() = default;

    // Takes no callback, so the returned status is the whole answer.
    virtual VXKStatus initializeLibrary(VXKDictionaryPtr settings) = 0;
    // The settings have no default here: a caller without any passes a null pointer explicitly.
    virtual VXKAggregate openSession(const VXKSocialNetwork& network, VXKDictionaryPtr settings,
                                     VXKCallback callback = nullptr) = 0;
    virtual VXKStatus openFacebookSession(VXKDictionaryPtr settings, VXKCallback callback = nullptr) = 0;
    // On iOS the settings cross in their JSON form, and a null pointer crosses as null.
    virtual VXKStatus openGameCenterSession(VXKDictionaryPtr settings, VXKCallback callback = nullptr) = 0;
    virtual VXKStatus openGooglePlusSession(VXKDictionaryPtr settings, VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate closeSession(const VXKSocialNetwork& network, VXKCallback callback = nullptr) = 0;
    virtual VXKStatus closeFacebookSession(VXKCallback callback = nullptr) = 0;
    virtual VXKStatus closeGameCenterSession(VXKCallback callback = nullptr) = 0;
    virtual VXKStatus closeGooglePlusSession(VXKCallback callback = nullptr) = 0;
    // This query and the three after it take no callback and answer directly.
    virtual VXKSessionState getSessionState(const VXKSocialNetwork& network) = 0;
    virtual bool isSNAuthorized(const VXKSocialNetwork& network) = 0;
    virtual bool isSNLoggedIn(const VXKSocialNetwork& network) = 0;
    virtual std::string getSessionToken(const VXKSocialNetwork& network) = 0;
    virtual VXKAggregate publishActivity(const VXKSocialNetwork& network,
                                         std::shared_ptr<VXKActivity> activity,
                                         VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate publishActivityWithDialog(const VXKSocialNetwork& network,
                                                   std::shared_ptr<VXKActivity> activity,
                                                   VXKCallback callback = nullptr) = 0;
    virtual VXKStatus getStrangers(std::int32_t maxCount, VXKCallback callback = nullptr) = 0;
    // Default arguments come from the static type of the object expression, not from the override
    // that runs. Calls through IVXK get no settings, start 0 and limit 200; calls through a
    // derived type get only the defaults that type declares itself.
    virtual VXKAggregate getFriends(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                                    VXKDictionaryPtr filterSettings = nullptr, std::int32_t startFrom = 0,
                                    std::int32_t limitMax = 200, VXKCallback callback = nullptr) = 0;
    // Takes a network but answers with one plain status, so a failure cannot be told apart per
    // network. The ids travel in a VXKArray, whose push methods accept a single kind of element.
    virtual VXKStatus getUsersByIDs(const VXKSocialNetwork& network, std::shared_ptr<VXKArray> userIds,
                                    VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate getCurrentUser(const VXKSocialNetwork& network, VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate setLeaderboardScore(const VXKSocialNetwork& network, double score,
                                             VXKCallback callback = nullptr) = 0;
    // The completion is a VXKPhotoRequest::GameCallback and not the VXKCallback used by the other
    // operations. Destination and dimensions are independent options: null and nullopt mean that
    // none was given.
    virtual VXKStatus
    getUserPhotoThumbnail(const VXKSocialNetwork& network, const VXKUserPhotoThumbnailSize& size,
                          std::shared_ptr<VXKUser> user, VXKPhotoRequest::GameCallback callback = nullptr,
                          std::shared_ptr<platform::DisplayObject> imageDestination = nullptr,
                          std::optional<platform::Rectangle> imageDimensions = std::nullopt) = 0;
    virtual VXKStatus changePlayerHandle(const std::string& newHandle, VXKCallback callback = nullptr) = 0;
    // Unlike getFriends, this has no defaults for settings, start and limit; only the callback may
    // be left out.
    virtual VXKStatus getFacebookFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                         std::int32_t startFrom, std::int32_t limitMax,
                                         VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate getNeighbors(const VXKSocialNetwork& network, const VXKFriendFilter& filter,
                                      VXKDictionaryPtr filterSettings, VXKCallback callback = nullptr) = 0;
    // IOSController hands startFrom and limitMax on unchanged and without a range check, after the
    // filter and its settings. The native side relies on that order.
    virtual VXKStatus getGameCenterFriends(const VXKFriendFilter& filter, VXKDictionaryPtr filterSettings,
                                           std::int32_t startFrom, std::int32_t limitMax,
                                           VXKCallback callback = nullptr) = 0;
    virtual std::string getPlayerHandle() = 0;
    virtual VXKStatus getRequests(std::int32_t start, std::int32_t limitMax,
                                  VXKCallback callback = nullptr) = 0;
    virtual VXKStatus getRequestsByType(const VXKRequestType& type, std::int32_t start, std::int32_t limitMax,
                                        VXKCallback callback = nullptr) = 0;
    // One reply type applies to the whole list of ids. The list must be built with one kind of
    // push: after pushValue("a"), a pushInt(7) is refused with INVALID_ARGUMENT.
    virtual VXKStatus replyRequests(const VXKReplyType& replyType, std::shared_ptr<VXKArray> requestIds,
                                    VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate sendRequest(const VXKSocialNetwork& network, std::shared_ptr<VXKRequest> request,
                                     VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate unlockAchievement(const VXKSocialNetwork& network, const std::string& achievementId,
                                           VXKCallback callback = nullptr) = 0;
    virtual VXKAggregate viewAchievements(const VXKSocialNetwork& network,
                                          VXKCallback callback = nullptr) = 0;
    // The resolution is an enumeration object, not a bare integer, so a caller wraps the chosen
    // value first.
    virtual VXKStatus setIDMappingConflictResolution(const VXKIDMappingConflictResolution& resolution,
                                                     VXKCallback callback = nullptr) = 0;
    // Setter and getter both work with a double and without a callback, so neither has a later
    // completion to wait for.
    virtual VXKStatus setRunFrameInterval(double interval) = 0;
    virtual double getRunFrameInterval() = 0;
};

} // namespace vxk
