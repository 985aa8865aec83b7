// The viral templates of the game's requests, replies and feed posts, with their texts, and the
// community players the local server suggests as strangers.
#include <string>
#include <vector>

#include "CommunityPlayers.h"
#include "ContentGenerator.h"
#include "ResultArt.h"

namespace contentgen {

using toolamf::S;

namespace {

// One template, held as string literals so the table below can be constexpr. The %name% marks are
// copied out unfilled. The key serves three ends: the row's key, the image name behind "vrl_" and
// the stem of four text keys. ContentGenerator::write turns those text keys into XML element
// names, so a key may hold no spaces and may not start with a digit.
struct Viral {
    const char* key;
    const char* kind;
    const char* trackCode;
    const char* title;
    const char* message;
    const char* action;
};

// The message centre's request and reply keys go out as requests; the posts as newsfeed.
constexpr Viral VIRALS[] = {
    {"Gift", "u2u_notif", "gift_%source%", "A gift", "%playerName% sent you a gift!", "Accept"},
    {"invite", "u2u_notif", "invite_%source%", "Come and play", "%playerName% invites you to play.", "Play"},
    {"material", "u2u_notif", "material_%source%", "A request", "%playerName% asks you for a material.",
     "Send"},
    {"speedup", "u2u_notif", "speedup_%source%", "Help needed", "%playerName% asks you to speed up a craft.",
     "Help"},
    {"meter_help", "u2u_notif", "meter_help_%source%", "Ink needed", "%playerName% asks you for social ink.",
     "Help"},
    {"reverse_gift", "u2u_notif", "reverse_gift", "A gift in return",
     "%playerName% sent you a gift in return.", "Accept"},
    {"rev_help_material", "u2u_notif", "rev_help_material", "Thanks",
     "%playerName% sent the material you asked for.", "Open"},
    {"rev_help_speedup", "u2u_notif", "rev_help_speedup", "Thanks", "%playerName% sped up your craft.",
     "Open"},
    {"rev_help_socialink", "u2u_notif", "rev_help_socialink", "Thanks", "%playerName% gave you social ink.",
     "Open"},
    {"invite_accepted", "u2u_notif", "invite_accepted", "Welcome", "%playerName% accepted your invitation.",
     "Open"},
    {"askMaterialsInvite", "u2u_notif", "ask_materials_invite", "A request", "%playerName% needs materials.",
     "Send"},
    {"askMaterialsNewsfeed", "newsfeed", "ask_materials_feed", "Materials wanted",
     "%playerName% needs materials.", "Help"},
    {"levelupNewsfeed", "newsfeed", "levelup_%level%", "Level %level%!",
     "%playerName% reached level %level%.", "Play"},
    {"bonusLevelupNewsfeed", "newsfeed", "bonus_levelup", "A bonus level",
     "%playerName% earned a bonus level.", "Play"},
    {"t3_scene", "newsfeed", "t3_scene", "%sceneName%", "%playerName% played %sceneName%.", "Play"},
    {"xp_score", "newsfeed", "xp_score", "A new score", "A score of %score%!", "Play"},
    {"test_newsfeed", "newsfeed", "test_newsfeed", "%scene_name%", "A test post of %scene_name%.", "Open"},
};

// Community players who are nobody's friends: user ids apart from the players' and the friends'.
constexpr int FIRST_COMMUNITY_USER_ID = 9000;
// User ids run from 9000 to 9009. The index below must stay under this count, or no player would
// lack a play id.
constexpr int COMMUNITY_PLAYERS = 10;
// This one has no play id: the client names it by its user id.
constexpr int COMMUNITY_PLAYER_WITHOUT_PLAY_ID = 3;

} // namespace

// Must run before write(), which looks up the VessViralTemplateVO table with at() and throws when
// it is missing. "Gift", for example, gives a row with the image "vrl_Gift" and the texts
// Gift_title, Gift_message, Gift_description and Gift_action.
void ContentGenerator::addViralTemplates() {
    for (const Viral& v : VIRALS) {
        addRow("VessViralTemplateVO",
               obj("VessViralTemplateVO", {{"key", S(v.key)},
                                           {"kind", S(v.kind)},
                                           {"required_params", S("")},
                                           {"track_code", S(v.trackCode)},
                                           {"image_url", S(std::string("vrl_") + v.key)},
                                           {"target", S("")}}));
        // Texts are stored by assignment, so a second template with the same key would replace the
        // first one's texts.
        auto& texts = texts_en_["viral_type"];
        // A std::string, since a char pointer and a literal cannot be joined with +.
        const std::string key = v.key;
        texts[key + "_title"] = v.title;
        texts[key + "_message"] = v.message;
        // The description repeats the message, so an edit to the table changes both.
        texts[key + "_description"] = v.message;
        texts[key + "_action"] = v.action;
    }
}

// Player i gets the user id 9000 + i and the play id "c" followed by 810000 + 7 * i: player 2 is
// 9002 with "c810014". Player 3 still has the playId field, holding an empty string.
nlohmann::json communityPlayers() {
    // Made an array from the start: a default json value is null and would stay null if the count
    // were zero.
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < COMMUNITY_PLAYERS; ++i)
        list.push_back(
            {{"userId", FIRST_COMMUNITY_USER_ID + i},
             {"playId",
              i == COMMUNITY_PLAYER_WITHOUT_PLAY_ID ? std::string() : "c" + std::to_string(810000 + i * 7)}});
    return list;
}

} // namespace contentgen
