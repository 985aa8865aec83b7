/*
 * Holds the asset ids that name sounds to the audio manager, as compile-time strings, next to
 * builders for ids whose file name is known only at run time. An id is both the key under which a
 * sound is found and the location it loads from, so its exact spelling and case count. The
 * compiler cannot check it against the files: a wrong id still builds, but with no sound loaded
 * the AudioObject stays not ready and its Play returns without playing.
 */
#pragma once

#include <string>

namespace vess::common {

// The asset ids of the game's sounds: MP3 files in four folders under the catalogue's sounds
// folder, given to the audio manager with the $CATALOG$ macro unexpanded (the catalogue expands it
// when the file loads). File names do not always follow their constant's name: the table below is
// the truth.
class AudioPaths {
public:
    // No builder covers this folder, so a caller composes such an id itself from folder, file name
    // and ".mp3". One of the first two operands must be a std::string, since adding two C strings
    // does not compile.
    static constexpr const char* UI_PATH = "$CATALOG$/sounds/UI/";
    // Also the prefix getSFXPathByKey puts before its key. A change here moves the built ids but
    // not the constants below, which spell the folder out in full.
    static constexpr const char* SFX_PATH = "$CATALOG$/sounds/SFX/";

    // getMusicPathByKey("BV_MUS_MainMenu_Ethereal") builds this same text, so a track picked by
    // that key and this constant share one name in the manager.
    static constexpr const char* WORLD_MUSIC_ASSET = "$CATALOG$/sounds/Music/BV_MUS_MainMenu_Ethereal.mp3";
    static constexpr const char* WORLD_AMBIENCE_ASSET = "$CATALOG$/sounds/Ambience/BV_AMB_Stratosphere.mp3";

    // Interface sounds.
    static constexpr const char* BV_UI_CLICK = "$CATALOG$/sounds/UI/BV_UI_Click.mp3";
    static constexpr const char* BV_UI_CLICK_LOCK = "$CATALOG$/sounds/UI/BV_UI_ClickLock.mp3";
    static constexpr const char* BV_UI_CLOSE = "$CATALOG$/sounds/UI/BV_UI_Close.mp3";
    static constexpr const char* BV_UI_HORIZONTALREVEAL_1 =
        "$CATALOG$/sounds/UI/BV_UI_HorizontalReveal_1.mp3";
    static constexpr const char* BV_UI_MAGNIFYGLASSPOPUP = "$CATALOG$/sounds/UI/BV_UI_MagnifyGlassPopUp.mp3";
    static constexpr const char* BV_UI_MAGNIFYGLASSPOPUPCLOSE =
        "$CATALOG$/sounds/UI/BV_UI_MagnifyGlassPopUpClose.mp3";
    static constexpr const char* BV_UI_OPENMAP = "$CATALOG$/sounds/UI/BV_UI_OpenMap.mp3";
    static constexpr const char* BV_UI_OPENQUESTBOOK = "$CATALOG$/sounds/UI/BV_UI_OpenQuestBook.mp3";
    static constexpr const char* BV_UI_OPENCRAFT = "$CATALOG$/sounds/UI/BV_UI_OpenCraft.mp3";
    static constexpr const char* BV_UI_OPENSOCIAL = "$CATALOG$/sounds/UI/BV_UI_OpenSocial.mp3";
    static constexpr const char* BV_UI_OPENGEMSCREEN = "$CATALOG$/sounds/UI/BV_UI_OpenGemScreen.mp3";
    static constexpr const char* BV_UI_OPENFUELSCREEN = "$CATALOG$/sounds/UI/BV_UI_OpenFuelScreen.mp3";
    static constexpr const char* BV_UI_OPENINVENTORY = "$CATALOG$/sounds/UI/BV_UI_OpenInventory.mp3";
    static constexpr const char* BV_UI_OPENSUPPLIES = "$CATALOG$/sounds/UI/BV_UI_OpenSupplies.mp3";
    // The file name has a capital S in WorkShop; the constant's name gives no hint of such case,
    // so it cannot be worked out from there.
    static constexpr const char* BV_UI_OPENINKLINGWORKSHOP =
        "$CATALOG$/sounds/UI/BV_UI_OpenInklingWorkShop.mp3";
    static constexpr const char* BV_UI_CLICKPLAY = "$CATALOG$/sounds/UI/BV_UI_ClickPlay.mp3";
    // The string has to match the file letter for letter; respelling it here alone would point at
    // another file.
    static constexpr const char* BV_UI_DAVAVE_OPENACHIEVMENTS =
        "$CATALOG$/sounds/UI/BV_UI_Davave_OpenAchievments.mp3";
    static constexpr const char* BV_UI_DAVAVE_OPENDAILYBUZZ =
        "$CATALOG$/sounds/UI/BV_UI_Davave_OpenDailyBuzz.mp3";
    static constexpr const char* BV_UI_DAVAVE_OPENGAMEPROGRESS =
        "$CATALOG$/sounds/UI/BV_UI_Davave_OpenGameProgress.mp3";
    static constexpr const char* BV_UI_DAVAVE_OPENSOCIALMETER =
        "$CATALOG$/sounds/UI/BV_UI_Davave_OpenSocialMeter.mp3";
    static constexpr const char* BV_UI_DAVAVE_OPENSTAGELOCATION =
        "$CATALOG$/sounds/UI/BV_UI_Davave_OpenStageLocation.mp3";
    // A different file from BV_UI_CLOSE, although both names speak of closing.
    static constexpr const char* BV_UI_WINDOWCLOSE = "$CATALOG$/sounds/UI/BV_UI_WindowClose.mp3";
    static constexpr const char* BV_UI_WINDOWPOPUP = "$CATALOG$/sounds/UI/BV_UI_WindowPopUp.mp3";
    // The transition in plays the file named "_out", the transition out the one named "_in".
    static constexpr const char* BV_UI_CLOUD_TRANSITION_IN =
        "$CATALOG$/sounds/UI/BV_UI_CloudTransition_out.mp3";
    static constexpr const char* BV_UI_CLOUD_TRANSITION_OUT =
        "$CATALOG$/sounds/UI/BV_UI_CloudTransition_in.mp3";
    static constexpr const char* BV_UI_DIALOG_SKIP = "$CATALOG$/sounds/UI/BV_UI_DialogSkip.mp3";
    // IslandClickHandler::ISLAND_CLICK_SOUND repeats this text on its own, so a renamed file has
    // to be changed in both places.
    static constexpr const char* BV_UI_ISLAND_CLICK = "$CATALOG$/sounds/UI/BV_UI_IslandClick.mp3";
    // The w is lower case here, unlike the Window in the file of BV_UI_HOG_SCORE_TALLY_WINDOW.
    static constexpr const char* BV_UI_HOGWINDOW = "$CATALOG$/sounds/UI/BV_UI_HOGwindow.mp3";
    static constexpr const char* BV_UI_HUDREVEAL = "$CATALOG$/sounds/UI/BV_UI_HUDReveal.mp3";
    static constexpr const char* BV_UI_QUESTSIDEMENU = "$CATALOG$/sounds/UI/BV_UI_QuestSideMenu.mp3";
    static constexpr const char* BV_UI_CRAFTING_UNLOCK_SLOT =
        "$CATALOG$/sounds/UI/BV_UI_CraftingUnlockSlot.mp3";
    // Not the same sound as BV_SFX_LEVEL_UP, whose id lies in the SFX folder and has a file name
    // of its own.
    static constexpr const char* BV_UI_LEVEL_UP = "$CATALOG$/sounds/UI/BV_UI_LevelUp.mp3";
    static constexpr const char* BV_UI_HOG_STAR_TALLY = "$CATALOG$/sounds/UI/BV_UI_HOGStarTally.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_TALLY_WINDOW =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyWindow.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_TALLY_BELL =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyBell.mp3";
    // The tally stops count 1 to 4 with a single digit in the file name too, so number 3 ends in
    // Stop_3.mp3; padding it to 03, as the crafting effects do, would give a different id.
    static constexpr const char* BV_UI_HOG_SCORE_TALLY_STOP_1 =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_1.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_TALLY_STOP_2 =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_2.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_TALLY_STOP_3 =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_3.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_TALLY_STOP_4 =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyStop_4.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_MASTER_LEVEL =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreMasterLevel.mp3";
    static constexpr const char* BV_UI_PAPERHOUSE = "$CATALOG$/sounds/UI/BV_UI_PaperHouse.mp3";
    static constexpr const char* BV_UI_SCENE_COMPLETE = "$CATALOG$/sounds/UI/BV_UI_SceneComplete.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_COINS = "$CATALOG$/sounds/UI/BV_UI_HOGScoreCoins.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_XP = "$CATALOG$/sounds/UI/BV_UI_HOGScoreXP.mp3";
    // The bottles are numbered without a leading zero. Code that picks one by count has to stay
    // within 1 to 3, as no fourth id is defined here.
    static constexpr const char* BV_UI_HOG_SCORE_INK_BOTTLE_1 =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_1.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_INK_BOTTLE_2 =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_2.mp3";
    static constexpr const char* BV_UI_HOG_SCORE_INK_BOTTLE_3 =
        "$CATALOG$/sounds/UI/BV_UI_HOGScoreInkBottle_3.mp3";
    static constexpr const char* BV_UI_CRAFTING_ANIMATION_END =
        "$CATALOG$/sounds/UI/BV_UI_Crafting_AnimationEnd.mp3";
    // START maps to a file named Begin, so this id cannot be derived from the constant's name,
    // though that of END above can.
    static constexpr const char* BV_UI_CRAFTING_ANIMATION_START =
        "$CATALOG$/sounds/UI/BV_UI_Crafting_AnimationBegin.mp3";
    static constexpr const char* BV_UI_BUY = "$CATALOG$/sounds/UI/BV_UI_Buy.mp3";

    // Sound effects. The crafting groups count 1 to 4 while their files count 01 to 04.
    static constexpr const char* BV_SFX_HINT_SPARKLE = "$CATALOG$/sounds/SFX/BV_SFX_HintSparkle.mp3";
    static constexpr const char* BV_SFX_LOCK_OPEN_AND_SMOKE_CLEAR =
        "$CATALOG$/sounds/SFX/BV_SFX_LockOpenSmokeClear.mp3";
    // Loop is only part of the file name: repetition comes from the loops argument of
    // AudioObject::Play, which is 1 by default.
    static constexpr const char* BV_SFX_LOCK_CLICK_ME_LOOP =
        "$CATALOG$/sounds/SFX/BV_SFX_LockClickMeLoop.mp3";
    static constexpr const char* BV_SFX_COIN_XP_REWARD = "$CATALOG$/sounds/SFX/BV_SFX_CoinXpReward.mp3";
    static constexpr const char* BV_SFX_COLLECTINK = "$CATALOG$/sounds/SFX/BV_SFX_CollectInk.mp3";
    // The constant hides the 01 of the file name: it stands for that one file and picks no
    // variant.
    static constexpr const char* BV_SFX_INKLING_CHATTER = "$CATALOG$/sounds/SFX/BV_SFX_InklingChatter_01.mp3";
    static constexpr const char* BV_SFX_INTRO_THUNDER = "$CATALOG$/sounds/SFX/BV_SFX_Intro_Thunder.mp3";
    static constexpr const char* BV_SFX_LEVEL_UP = "$CATALOG$/sounds/SFX/BV_SFX_LevelUp.mp3";
    static constexpr const char* BV_SFX_INTRO_SLINGSHOT = "$CATALOG$/sounds/SFX/BV_SFX_Intro_Slingshot.mp3";
    // The word order turns round: scene unlock in the constant, UnlockHOGScene in the file.
    static constexpr const char* BV_SFX_SCENE_UNLOCK = "$CATALOG$/sounds/SFX/BV_SFX_UnlockHOGScene.mp3";
    // The plain file is separate from the numbered ones and is no alias for _01. These numbers are
    // padded in the constants as well as in the files.
    static constexpr const char* BV_SFX_HOGTIMER_START = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start.mp3";
    static constexpr const char* BV_SFX_HOGTIMER_START_01 =
        "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_01.mp3";
    static constexpr const char* BV_SFX_HOGTIMER_START_02 =
        "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_02.mp3";
    static constexpr const char* BV_SFX_HOGTIMER_START_03 =
        "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_start_03.mp3";
    static constexpr const char* BV_SFX_HOGTIMER = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer.mp3";
    static constexpr const char* BV_SFX_HOGTIMER_SUCCESS = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_success.mp3";
    static constexpr const char* BV_SFX_HOGTIMER_FAIL = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_fail.mp3";
    // To build one of these from a counter, pad it: 3 becomes "BV_SFX_Craft_Blot_03", which
    // getSFXPathByKey turns into the text of BV_SFX_CRAFT_BLOT_3. The unpadded
    // "BV_SFX_Craft_Blot_3" would give an id that no constant here has.
    static constexpr const char* BV_SFX_CRAFT_BLOT_1 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Blot_01.mp3";
    static constexpr const char* BV_SFX_CRAFT_BLOT_2 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Blot_02.mp3";
    static constexpr const char* BV_SFX_CRAFT_BLOT_3 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Blot_03.mp3";
    static constexpr const char* BV_SFX_CRAFT_BLOT_4 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Blot_04.mp3";
    static constexpr const char* BV_SFX_CRAFT_EMBER_1 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Ember_01.mp3";
    static constexpr const char* BV_SFX_CRAFT_EMBER_2 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Ember_02.mp3";
    static constexpr const char* BV_SFX_CRAFT_EMBER_3 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Ember_03.mp3";
    static constexpr const char* BV_SFX_CRAFT_EMBER_4 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Ember_04.mp3";
    static constexpr const char* BV_SFX_CRAFT_NIB_1 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Nib_01.mp3";
    static constexpr const char* BV_SFX_CRAFT_NIB_2 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Nib_02.mp3";
    static constexpr const char* BV_SFX_CRAFT_NIB_3 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Nib_03.mp3";
    static constexpr const char* BV_SFX_CRAFT_NIB_4 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Nib_04.mp3";
    static constexpr const char* BV_SFX_CRAFT_OLIVE_1 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Olive_01.mp3";
    static constexpr const char* BV_SFX_CRAFT_OLIVE_2 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Olive_02.mp3";
    static constexpr const char* BV_SFX_CRAFT_OLIVE_3 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Olive_03.mp3";
    static constexpr const char* BV_SFX_CRAFT_OLIVE_4 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Olive_04.mp3";
    static constexpr const char* BV_SFX_CRAFT_RUSTY_1 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Rusty_01.mp3";
    static constexpr const char* BV_SFX_CRAFT_RUSTY_2 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Rusty_02.mp3";
    static constexpr const char* BV_SFX_CRAFT_RUSTY_3 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Rusty_03.mp3";
    static constexpr const char* BV_SFX_CRAFT_RUSTY_4 = "$CATALOG$/sounds/SFX/BV_SFX_Craft_Rusty_04.mp3";
    // IslandClickHandler plays none of the dirt, grass, water and tree clicks; it uses the island
    // click of the UI folder.
    static constexpr const char* BV_SFX_ISLAND_CLICK_DIRT =
        "$CATALOG$/sounds/SFX/BV_SFX_IslandClick_Dirt.mp3";
    static constexpr const char* BV_SFX_ISLAND_CLICK_GRASS =
        "$CATALOG$/sounds/SFX/BV_SFX_IslandClick_Grass.mp3";
    static constexpr const char* BV_SFX_ISLAND_CLICK_WATER =
        "$CATALOG$/sounds/SFX/BV_SFX_IslandClick_Water.mp3";
    static constexpr const char* BV_SFX_ISLAND_CLICK_TREE =
        "$CATALOG$/sounds/SFX/BV_SFX_IslandClick_Tree.mp3";
    static constexpr const char* BV_SFX_KINGDOM_COMPLETE = "$CATALOG$/sounds/SFX/BV_SFX_KingdomComplete.mp3";
    static constexpr const char* BV_SFX_QOV_CANDLE = "$CATALOG$/sounds/SFX/BV_SFX_QovCandle.mp3";

    // The builders take a file name without folder and extension from static data; they do not
    // test it (the callers clear the channel instead of playing a missing key).
    [[nodiscard]] static std::string getAmbiencePathByKey(const std::string& key);
    // Returns a new string, so store it before taking c_str() from it: a pointer into the
    // temporary dangles after the statement, whereas the constants live as long as the program.
    [[nodiscard]] static std::string getMusicPathByKey(const std::string& key);
    // For example, "BV_SFX_QovCandle" gives the text of BV_SFX_QOV_CANDLE, while
    // "BV_SFX_QovCandle.mp3" would end in ".mp3.mp3".
    [[nodiscard]] static std::string getSFXPathByKey(const std::string& key);

private:
    // The folder strings end in a slash because the builders join the parts without adding one.
    static constexpr const char* AMBIENCE_PATH = "$CATALOG$/sounds/Ambience/";
    static constexpr const char* MUSIC_PATH = "$CATALOG$/sounds/Music/";
};

} // namespace vess::common
