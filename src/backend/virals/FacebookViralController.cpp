/*
 * Turns each viral or story call into a key and an object of named values, and hands both to
 * ExternalInterfaceController through send. The newsfeed methods pass isVAZ as false and the vaz
 * methods pass it as true; the notification flag is true throughout except for the XP score.
 * Nothing is returned and no state is kept between calls, so the methods can be called in any
 * order. The keys and field names are bare strings, so renaming one changes what the bridge is
 * given.
 */
#include "backend/virals/FacebookViralController.h"

#include <initializer_list>
#include <utility>

#include "r51core/Game.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"

namespace backend::virals {

namespace {

using platform::amf::Value;

// Gives an object whose values are all text, so callers with a number to send, such as
// xpScoreUpdated and levelUp, fill their object by hand. The list holds its own copies of the
// strings, which lets one braced call mix literals and parameters: {{"level", level}, {"image",
// image}} gives an object with those two text fields.
Value textValues(std::initializer_list<std::pair<const char*, std::string>> fields) {
    Value values = Value::object();
    for (const auto& [name, value] : fields) {
        values.set(name, Value::string(value));
    }
    return values;
}

} // namespace

// The common way out for every method here. It fixes the bridge's third argument at false, so a
// caller decides only the two flags, and it passes key and values on unchanged.
void FacebookViralController::send(const std::string& key, const Value& values,
                                   bool canShowNewsfeedNotification, bool isVAZ) {
    r51core::backend::ExternalInterfaceController::instance().sendSocialAction(
        key, values, false, canShowNewsfeedNotification, isVAZ);
}

// The only viral whose key comes from the caller instead of being fixed here. The timestamp is
// left unnamed because it is not forwarded, and landingPage is still set, so the receiver finds
// the field present but empty.
void FacebookViralController::sendDailyBonusViral(const std::string& viralCode, std::uint32_t) {
    send(viralCode, textValues({{"landingPage", ""}}), true, false);
}

void FacebookViralController::xpScoreUpdated(std::int32_t xp) {
    // The parameter is read again on each call and compared exactly, so only a capital "Y" holds
    // the score back; "y" or "N" lets it through.
    if (r51core::Game::getFlashVars().get("runningLocal").asString() == "Y") {
        return;
    }
    // The score travels as an integer and not as text, so textValues does not fit: an xp of 1500
    // becomes score = 1500.
    Value values = Value::object();
    values.set("score", Value::integer(xp));
    send("xp_score", values, false, false);
}

void FacebookViralController::levelUp(std::uint32_t level, const std::string& landingPage,
                                      const std::string& image) {
    // The level is set as a number here, while vazLevelReached is handed a text and sends it as
    // such; the two must not share a builder that turns everything into text.
    Value values = Value::object();
    values.set("level", Value::number(level));
    values.set("landingPage", Value::string(landingPage));
    values.set("image", Value::string(image));
    send("bonus_levelup", values, true, false);
}

void FacebookViralController::shareT3SceneOnNewsfeed(const std::string& sceneName,
                                                     const std::string& landingPage, const std::string& image,
                                                     const std::string& firstName) {
    send("t3_scene",
         textValues({{"sceneName", sceneName},
                     {"landingPage", landingPage},
                     {"image", image},
                     {"firstName", firstName}}),
         true, false);
}

void FacebookViralController::testNewsFeed(const std::string& scene_name, const std::string& image_path) {
    send("test_newsfeed", textValues({{"scene_name", scene_name}, {"image_path", image_path}}), true, false);
}

void FacebookViralController::vazPlayScene(const std::string& sceneName, const std::string& image,
                                           const std::string& firstName) {
    // From here on both flags are true, and isVAZ is what sets a story post apart from the
    // newsfeed virals above.
    send("play_scene", textValues({{"sceneName", sceneName}, {"image", image}, {"firstName", firstName}}),
         true, true);
}

void FacebookViralController::vazCharacterComplete(const std::string& characterName, const std::string& image,
                                                   const std::string& kingdomName,
                                                   const std::string& firstName) {
    send("character_complete",
         textValues({{"characterName", characterName},
                     {"image", image},
                     {"kingdomName", kingdomName},
                     {"firstName", firstName}}),
         true, true);
}

void FacebookViralController::vazUnlockKingdom(const std::string& kingdomName, const std::string& image,
                                               const std::string& firstName) {
    send("unlock_kingdom",
         textValues({{"kingdomName", kingdomName}, {"image", image}, {"firstName", firstName}}), true, true);
}

void FacebookViralController::vazCraftCompleted(const std::string& craftName, const std::string& image,
                                                const std::string& firstName) {
    send("crafting_complete",
         textValues({{"craftName", craftName}, {"image", image}, {"firstName", firstName}}), true, true);
}

void FacebookViralController::vazStructureUnlocked(const std::string& locationName, const std::string& image,
                                                   const std::string& kingdomName,
                                                   const std::string& firstName) {
    // Shares its four fields with vazStructureUpgraded; only the event key tells an unlocked
    // location from an upgraded one.
    send("location_unlock",
         textValues({{"locationName", locationName},
                     {"image", image},
                     {"kingdomName", kingdomName},
                     {"firstName", firstName}}),
         true, true);
}

void FacebookViralController::vazStructureUpgraded(const std::string& locationName, const std::string& image,
                                                   const std::string& kingdomName,
                                                   const std::string& firstName) {
    send("location_upgrade",
         textValues({{"locationName", locationName},
                     {"image", image},
                     {"kingdomName", kingdomName},
                     {"firstName", firstName}}),
         true, true);
}

// The third parameter, the kingdom's name, is unnamed because this story does not carry it, unlike
// the two location stories. It stays in the signature to match IViralController.
void FacebookViralController::vazSceneUnlocked(const std::string& sceneName, const std::string& image,
                                               const std::string&, const std::string& firstName) {
    send("scene_unlock", textValues({{"sceneName", sceneName}, {"image", image}, {"firstName", firstName}}),
         true, true);
}

void FacebookViralController::vazLevelReached(const std::string& level, const std::string& image,
                                              const std::string& firstName) {
    // The level arrives already formatted as text, so it can go through textValues with the other
    // fields.
    send("level_reach", textValues({{"level", level}, {"image", image}, {"firstName", firstName}}), true,
         true);
}

void FacebookViralController::vazKingdomCompleted(const std::string& kingdomName, const std::string& image,
                                                  const std::string& firstName) {
    send("kingdom_complete",
         textValues({{"kingdomName", kingdomName}, {"image", image}, {"firstName", firstName}}), true, true);
}

} // namespace backend::virals
