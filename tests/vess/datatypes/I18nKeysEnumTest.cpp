/*
 * Pins the text keys and groups to the spellings used in the text files, then checks that they
 * resolve. The first test looks at the constants alone, the second parses a small inline document,
 * and the third reads generated files for ten locales. The last two go through the shared
 * I18nManager, so each sets the flash vars and parses its own texts before looking anything up.
 */
#include "vess/datatypes/I18nKeysEnum.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "platform/amf/Value.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"
#include "support/TempDir.h"
#include "vess/datatypes/AgeGatePopupEnum.h"
#include "vess/datatypes/I18nGroupsEnum.h"
#include "vess/device/MobileEntry.h"

namespace vess::datatypes {
namespace {

// The totals are fixed numbers, so adding or removing a key or group means changing them here as
// well.
TEST(I18nKeysEnum, TheTablesHoldTheKeysAndGroupsTheFeaturesLookUp) {
    EXPECT_EQ(I18nKeysEnum::ALL.size(), 362U);
    const std::set<std::string> distinct(I18nKeysEnum::ALL.begin(), I18nKeysEnum::ALL.end());
    // The set compares contents, not pointers: 362 entries with one shared value leave 361. A
    // second accidental duplicate would give 360 and fail.
    EXPECT_EQ(distinct.size(), 361U) << "HUD_WORLDS and HUD_PLAY are one key";
    EXPECT_STREQ(I18nKeysEnum::HUD_WORLDS, I18nKeysEnum::HUD_PLAY);

    // The game's OKAY_MSG is its own key; the framework's constant of that name is "OKAY".
    EXPECT_STREQ(I18nKeysEnum::OKAY_MSG, "OKAY_MSG");
    EXPECT_STREQ(r51core::managers::I18nDefaultKeysEnum::OKAY_MSG, "OKAY");

    struct Row {
        const char* constant;
        const char* key;
    };
    // The spellings the text files use, which no rule derives from the constant's name.
    const Row spelled[] = {
        {I18nKeysEnum::AGE_GATE_MESSAG, "AGE_GATE_MESSAGE"},
        {I18nKeysEnum::ANDROID_ASSET_DOWNLOAD_WAIT_MESAGE, "android_asset_download_wait_message"},
        {I18nKeysEnum::BUY_NUM_HINTS, "BUY_NUM_HINT"},
        {I18nKeysEnum::COMING_SOON_PREFIX, "COMING_SOON_"},
        {I18nKeysEnum::INVENTORY_TAB_PREFIX, "tab_title_"},
        {I18nKeysEnum::NEED_MORE_GOLD_BODY, "NEED_MORE_GOLD"},
        {I18nKeysEnum::REVISIT_PROGRESS_TILE_TOOL_TIP_HIDDEN, "REVISIT_PROGRESS_TILE_TOOL_TIP"},
        {I18nKeysEnum::STRANGERTAB_NEWID_ALPHANUMERIC, "StrangerFriendTab_NewID_AlphaNumeric"},
        {I18nKeysEnum::STRANGERTAB_NEWID_NOTVALID, "StrangerFriendTab_NewID_Not_Valid"},
        {I18nKeysEnum::STRANGERTAB_NEWID_TAKEN, "StrangerFriendTab_NewID_Taken"},
        {I18nKeysEnum::VISIT_VOVIDAVU, "davave_island"},
        {I18nKeysEnum::ARE_YOU_SURE, "are_you_sure"},
        {I18nKeysEnum::XP, "xp"},
        {I18nKeysEnum::UPDGRADE_NOW_BTN, "UPDGRADE_NOW_BTN"},
    };
    // Compares each constant's value with its literal spelling, so tidying a value such as
    // UPDGRADE_NOW_BTN fails here instead of silently missing its text.
    for (const auto& r : spelled) {
        EXPECT_STREQ(r.constant, r.key);
    }

    EXPECT_EQ(I18nGroupsEnum::ALL.size(), 30U);
    // Unlike the keys, the groups allow no duplicates: the set must be as large as the list.
    EXPECT_EQ(std::set<std::string>(I18nGroupsEnum::ALL.begin(), I18nGroupsEnum::ALL.end()).size(), 30U);
    EXPECT_STREQ(I18nGroupsEnum::CREDITS, "Credits");
    EXPECT_STREQ(I18nGroupsEnum::VIRAL_TYPE, "viral_type");
    EXPECT_STREQ(AgeGatePopupEnum::AGE_GATE_MESSAGE, "Please verify your age before we begin.");
}

// The lookup joins key and group and ignores case.
TEST(I18nKeysEnum, LookUpsIgnoreCaseAndKeepOkayApart) {
    auto vars = platform::amf::Value::object();
    vars.set("appLocale", "en_us");
    r51core::Game::setFlashVars(vars);
    auto& texts = r51core::managers::I18nManager::instance();
    // The tags are deliberately not all in the case of the constants: ARE_YOU_SURE is upper case
    // here while the constant's value is lower case, and the Credits group is also asked for as
    // "credits".
    texts.parse("<texts><generic><ARE_YOU_SURE>Sure?</ARE_YOU_SURE><HUD_PLAY>Worlds</HUD_PLAY>"
                "<OKAY>OK</OKAY><OKAY_MSG>Okay then</OKAY_MSG></generic>"
                "<Credits><QA>Testing</QA></Credits></texts>");
    EXPECT_EQ(texts.getGenericText("are_you_sure"), "Sure?");
    EXPECT_EQ(texts.getGenericText(I18nKeysEnum::ARE_YOU_SURE), "Sure?");
    EXPECT_EQ(texts.getGenericText(I18nKeysEnum::HUD_WORLDS), texts.getGenericText(I18nKeysEnum::HUD_PLAY));
    // OKAY_MSG and OKAY carry different texts, so a lookup that mixed up the game's key with the
    // framework's would return the wrong one.
    EXPECT_EQ(texts.getGenericText(I18nKeysEnum::OKAY_MSG), "Okay then");
    EXPECT_EQ(texts.getGenericText(r51core::managers::I18nDefaultKeysEnum::OKAY_MSG), "OK");
    EXPECT_EQ(texts.getTextByKeyAndGroup(I18nKeysEnum::QA, "credits"), "Testing");
    EXPECT_EQ(texts.getTextByKeyAndGroup(I18nKeysEnum::QA, I18nGroupsEnum::CREDITS), "Testing");
}

// The generated world has a text for every key in the generic group and every group, in each
// locale; only the connection probe's address is empty, so the start-up's own probe setting holds.
TEST(I18nKeysEnum, TheGeneratedTextsCoverEveryKeyInEveryLocale) {
    testsupport::TempDir dir;
    // One generated tree serves all the locales; dir must stay in scope while the loop reads from
    // it.
    contentgen::ContentGenerator(7).write(dir.path());
    auto& texts = r51core::managers::I18nManager::instance();
    for (const char* locale :
         {"en_us", "fr_fr", "pt_br", "it_it", "de_de", "es_la", "ru_ru", "ja_jp", "zh_tw", "ko_kr"}) {
        SCOPED_TRACE(locale);
        auto vars = platform::amf::Value::object();
        vars.set("appLocale", "en_us"); // so that a missing text shows as "Text Error"
        r51core::Game::setFlashVars(vars);
        // Only the folder follows the locale, as appLocale stays en_us on every pass. A file that
        // cannot be opened reads as an empty string without raising an error.
        std::ifstream in(dir.path() / "catalog/xml" / locale / "text_manager_server.xml", std::ios::binary);
        const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        texts.parse(xml);
        // A failure here ends the whole test, including the locales still to come, whereas the
        // EXPECT checks let the loop go on.
        ASSERT_TRUE(texts.hasData());
        for (const char* key : I18nKeysEnum::ALL) {
            const std::string text = texts.getGenericText(key);
            // One side is made a std::string so that the characters are compared and not two
            // pointers.
            if (std::string(key) == I18nKeysEnum::NETWORK_TEST_CONNECT_URL) {
                EXPECT_FALSE(texts.checkIfKeyExists(key, "generic"));
                // With no text for this key, probeUrl must hand back the address it was given.
                EXPECT_EQ(vess::device::MobileEntry::probeUrl("http://builtin.test/ping"),
                          "http://builtin.test/ping");
            } else {
                // rfind with position 0 looks only at the start of the text: it gives 0 if the
                // text begins with "Text Error" and npos otherwise, so the words may still occur
                // later in a valid text.
                EXPECT_EQ(text.rfind("Text Error", 0), std::string::npos) << key;
            }
        }
        for (const char* group : I18nGroupsEnum::ALL) {
            // This search runs on the raw file, so case counts, and the group's opening tag must
            // be followed directly by another tag with no blank or line break between.
            const std::string open = std::string("<") + group + "><";
            EXPECT_NE(xml.find(open), std::string::npos) << group << " has no text";
        }
        // These two keys are also needed in a named group, which the loop over the generic group
        // does not show.
        EXPECT_TRUE(texts.checkIfKeyExists(I18nKeysEnum::VISIT_VOVIDAVU, I18nGroupsEnum::NEWSPAPER));
        EXPECT_TRUE(texts.checkIfKeyExists(I18nKeysEnum::QA, I18nGroupsEnum::CREDITS));
    }
}

} // namespace
} // namespace vess::datatypes
