/*
 * Announces the player's progress over two separate paths. Newsfeed virals go through sendNewsfeed
 * to SocialInterfacesManager, while story posts go through startVAZ, which completes the field
 * list, and postVAZ, which adds the player's identity and posts a form over HTTP. The constructor
 * reads the address and the key for the second path once, so later changes to the launch
 * parameters do not reach an existing object. Story posts are dropped without that key or without
 * a Facebook session; newsfeed virals are not checked for either here.
 */
#include "backend/virals/MobileSocialNetworksViralController.h"

#include <cstdio>
#include <exception>

#include "platform/amf/Value.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "r51core/social/SocialInterfacesManager.h"

namespace backend::virals {

namespace {

using platform::amf::Value;
using r51core::social::SocialInterfacesManager;

// Selects the network in both social calls of postVAZ. They have to use the same bit, or the
// session checked and the player posted could belong to different networks.
constexpr unsigned FACEBOOK_BIT = 1;
constexpr const char* TAG = "MobileSocialNetworksViralController";

// Puts every line under the same tag and the label "postVAZ", including the warning that eventType
// logs before postVAZ is entered.
void log(int level, const std::string& text) {
    r51core::R51::logger().log(level, TAG, text, "postVAZ");
}

// The exit for all newsfeed virals. It takes the values by value so that callers can move in an
// object they have just built and no longer need.
void sendNewsfeed(const std::string& viralKey, Value values) {
    SocialInterfacesManager::instance().sendSocialAction(viralKey, values);
}

} // namespace

// Settles where story posts go and whether they can be sent at all; the newsfeed virals use
// neither value.
MobileSocialNetworksViralController::MobileSocialNetworksViralController() {
    const Value& vars = r51core::Game::getFlashVars();
    // An absent parameter and an empty one both end up as the empty text, which selects the
    // default base on the next line.
    const std::string configured = vars.has("virals_url") ? vars.get("virals_url").asString() : "";
    // The script name is appended with no separator, so a configured base has to bring its own
    // trailing slash: "base/" gives "base/receiver.php?", but "base" gives "basereceiver.php?".
    // The form fields go into the request body, not after the question mark.
    url_ = (configured.empty() ? defaultViralsUrl : configured) + "receiver.php?";
    // A parameter that is present but nullish counts as missing, so viralsKey_ stays unset and
    // postVAZ drops the story posts.
    if (vars.has("hash_user_complete") && !vars.get("hash_user_complete").isNullish()) {
        viralsKey_ = vars.get("hash_user_complete").asString();
    }
}

// Builds a percent-encoded form body, keeping the fields in their given order. For example,
// {"level", "12"} and {"firstName", "Jo Ann"} become "level=12&firstName=Jo%20Ann".
std::string MobileSocialNetworksViralController::encodeForm(const Fields& fields) {
    auto encode = [](const std::string& s) {
        std::string out;
        // Reads bytes as unsigned: a byte above 0x7F held in a signed char would be widened to a
        // negative int and print as FFFFFF.. instead of two hex digits. Text is encoded byte by
        // byte, so a UTF-8 "é" becomes "%C3%A9".
        for (const unsigned char c : s) {
            // These are the unreserved characters, which stay as they are. The ranges are spelled
            // out so that the result does not depend on the C locale, as isalnum would.
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else {
                // Exactly enough for "%", two hex digits and the terminating zero.
                char buf[4];
                std::snprintf(buf, sizeof buf, "%%%02X", c);
                out += buf;
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        // Puts the separator between pairs only. After the first pair the body holds at least its
        // "=", so the test works even when a name and its value are both empty.
        if (!body.empty()) {
            body += '&';
        }
        // Names and values are encoded separately, so a "&" or "=" inside a text cannot be taken
        // for a separator.
        body += encode(name) + "=" + encode(value);
    }
    return body;
}

// Looks up the code to post for an event. If the lookup throws, the event's own name is used and a
// warning is logged, so a missing code does not cost the story post or reach the game code as an
// exception.
std::string MobileSocialNetworksViralController::eventType(const std::string& eventName) {
    try {
        return r51core::backend::ExternalInterfaceController::viralCodeForLocale(eventName);
    } catch (const std::exception& e) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "story post " + eventName + ": " + e.what());
        return eventName;
    }
}

// --- newsfeed virals

void MobileSocialNetworksViralController::sendDailyBonusViral(const std::string& viralCode, std::uint32_t) {
    // Drops the timestamp and uses the caller's code as the viral key.
    Value values = Value::object();
    values.set("landingPage", Value::string(""));
    sendNewsfeed(viralCode, std::move(values));
}

// Sends on each call, without the "runningLocal" test that FacebookViralController makes.
void MobileSocialNetworksViralController::xpScoreUpdated(std::int32_t xp) {
    Value values = Value::object();
    values.set("score", Value::integer(xp));
    sendNewsfeed("xp_score", std::move(values));
}

void MobileSocialNetworksViralController::levelUp(std::uint32_t level, const std::string& landingPage,
                                                  const std::string& image) {
    // Differs from the web build in more than the route: the key is "levelupNewsfeed" instead of
    // "bonus_levelup", and the picture goes under "imgUrl" instead of "image".
    Value values = Value::object();
    values.set("level", Value::number(level));
    values.set("landingPage", Value::string(landingPage));
    values.set("imgUrl", Value::string(image));
    // Empty: the manager fills it from the first network that knows the player's name.
    values.set("playerName", Value::string(""));
    sendNewsfeed("levelupNewsfeed", std::move(values));
}

void MobileSocialNetworksViralController::shareT3SceneOnNewsfeed(const std::string& sceneName,
                                                                 const std::string& landingPage,
                                                                 const std::string& image,
                                                                 const std::string& firstName) {
    Value values = Value::object();
    values.set("sceneName", Value::string(sceneName));
    values.set("landingPage", Value::string(landingPage));
    values.set("imgUrl", Value::string(image));
    // The name comes from the caller here, so it is not left empty as it is in levelUp.
    values.set("playerName", Value::string(firstName));
    sendNewsfeed("t3_scene", std::move(values));
}

void MobileSocialNetworksViralController::testNewsFeed(const std::string& scene_name,
                                                       const std::string& image_path) {
    Value values = Value::object();
    values.set("scene_name", Value::string(scene_name));
    values.set("image_path", Value::string(image_path));
    sendNewsfeed("test_newsfeed", std::move(values));
}

// --- story posts

void MobileSocialNetworksViralController::vazPlayScene(const std::string& sceneName, const std::string& image,
                                                       const std::string& firstName) {
    // The order of the pairs matters in this and the following stories, because startVAZ writes
    // the names into params_list in the same order.
    startVAZ("play_scene", {{"sceneName", sceneName}, {"image", image}, {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazCharacterComplete(const std::string& characterName,
                                                               const std::string& image,
                                                               const std::string& kingdomName,
                                                               const std::string& firstName) {
    startVAZ("character_complete", {{"characterName", characterName},
                                    {"image", image},
                                    {"kingdomName", kingdomName},
                                    {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazUnlockKingdom(const std::string& kingdomName,
                                                           const std::string& image,
                                                           const std::string& firstName) {
    startVAZ("unlock_kingdom", {{"kingdomName", kingdomName}, {"image", image}, {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazCraftCompleted(const std::string& craftName,
                                                            const std::string& image,
                                                            const std::string& firstName) {
    startVAZ("crafting_complete", {{"craftName", craftName}, {"image", image}, {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazStructureUnlocked(const std::string& locationName,
                                                               const std::string& image,
                                                               const std::string& kingdomName,
                                                               const std::string& firstName) {
    startVAZ("location_unlock", {{"locationName", locationName},
                                 {"image", image},
                                 {"kingdomName", kingdomName},
                                 {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazStructureUpgraded(const std::string& locationName,
                                                               const std::string& image,
                                                               const std::string& kingdomName,
                                                               const std::string& firstName) {
    startVAZ("location_upgrade", {{"locationName", locationName},
                                  {"image", image},
                                  {"kingdomName", kingdomName},
                                  {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazSceneUnlocked(const std::string& sceneName,
                                                           const std::string& image, const std::string&,
                                                           const std::string& firstName) {
    // The service's scene-unlock story names no kingdom.
    startVAZ("scene_unlock", {{"sceneName", sceneName}, {"image", image}, {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazLevelReached(const std::string& level, const std::string& image,
                                                          const std::string& firstName) {
    // The level is already text, as all values in a story's fields are.
    startVAZ("level_reach", {{"level", level}, {"image", image}, {"firstName", firstName}});
}

void MobileSocialNetworksViralController::vazKingdomCompleted(const std::string& kingdomName,
                                                              const std::string& image,
                                                              const std::string& firstName) {
    startVAZ("kingdom_complete", {{"kingdomName", kingdomName}, {"image", image}, {"firstName", firstName}});
}

// Completes a story's fields before posting. It runs in full, including the code lookup, even when
// postVAZ then drops the post.
void MobileSocialNetworksViralController::startVAZ(const std::string& eventName, Fields fields) {
    std::string names;
    // Collects the names before anything is appended, so the list covers only the story's own
    // fields. For vazPlayScene it is "sceneName,image,firstName"; encodeForm later turns each
    // comma into "%2C".
    for (const auto& field : fields) {
        names += (names.empty() ? "" : ",") + field.first;
    }
    fields.emplace_back("params_list", names);
    fields.emplace_back("event_type", eventType(eventName));
    postVAZ(eventName, std::move(fields));
}

// Takes the form by value, so the identity fields added below belong to this post alone. The
// checks run from the cheapest to the lookup of the player, and a post that fails one is
// discarded, not queued for later.
void MobileSocialNetworksViralController::postVAZ(const std::string& eventName, Fields form) {
    if (!viralsKey_) {
        // The key is read only in the constructor, so the answer will not change for this object;
        // the flag keeps the log to one warning instead of one for each story.
        if (!missingKeyLogged_) {
            missingKeyLogged_ = true;
            log(r51core::R51LogLevel::LOG_LEVEL_WARNING,
                std::string(NO_VIRALS_KEY) + ": story posts are dropped");
        }
        return;
    }
    auto& social = SocialInterfacesManager::instance();
    // Without a Facebook session the post ends here without a log line, unlike the missing key
    // above.
    if (!social.isSocialInterfaceAuthenticated(FACEBOOK_BIT)) {
        return;
    }
    // Tested because an authenticated network may still have no player record to give; the
    // identity fields are added only when there is one.
    if (const auto me = social.getMe(FACEBOOK_BIT)) {
        form.emplace_back("user_id", me->socialId);
        form.emplace_back("tovrin_call", "true");
        // The optional holds a value here, since the first check returned otherwise.
        form.emplace_back("tovrin_key", *viralsKey_);
        completed_ = true;
    }
    if (!completed_) {
        return;
    }
    platform::net::HttpRequest request(url_, platform::net::HttpMethod::POST);
    // Encoded last, once all the fields are in the form; anything appended after this line would
    // not be sent.
    request.body = encodeForm(form);
    // Counts posts handed to the client, not posts that arrived: dropped ones return earlier, and
    // failed ones are not subtracted.
    ++postsSent_;
    log(r51core::R51LogLevel::LOG_LEVEL_DEBUG, "story post " + eventName);
    // The reply is not read and a failure is not reported; the client owns the request until its end.
    (void)platform::net::HttpClient::instance().send(std::move(request), {});
}

} // namespace backend::virals
