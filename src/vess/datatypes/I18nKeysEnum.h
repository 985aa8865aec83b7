/*
 * Gives text keys compile-time names and gathers the same names in ALL, so that code can look up
 * one text by its constant or walk the whole set. Nothing here runs or holds state: a constant is
 * passed to the text lookup together with a group name, such as those of I18nGroupsEnum. The
 * struct extends the framework's default keys, and a name declared in both hides the inherited
 * one. A new key needs its constant, its entry in ALL and a larger array size; a size that is too
 * large leaves null pointers at the end, and one that is too small does not compile.
 */
#pragma once

#include <array>

#include "r51core/managers/I18nDefaultKeysEnum.h"

namespace vess::datatypes {

// The game's text keys: the reference list of what feature code looks up, mostly in the group
// "generic". The lookup ignores case, so a key kept in lower case here is the same key in capitals.
// A value is its constant's name, in capitals or lower case, except where the text files spell the
// key otherwise (OKAY_MSG here is "OKAY_MSG", the framework's is "OKAY"; both are in use).
struct I18nKeysEnum : r51core::managers::I18nDefaultKeysEnum {
    // Clock, common words and buttons
    static constexpr const char* AM = "AM";
    static constexpr const char* PM = "PM";
    // ALL repeats the constants in the order of their declaration, so an index into it moves as
    // soon as a constant is inserted further up. YES has index 2 because two constants stand
    // before it. Code that has to remember a key should keep the string and not the index.
    static constexpr const char* YES = "YES";
    static constexpr const char* NO = "NO";
    static constexpr const char* PLAY = "PLAY";
    static constexpr const char* SHARE = "SHARE";
    static constexpr const char* AWESOME = "AWESOME";
    static constexpr const char* ASK = "ASK";
    static constexpr const char* INFO = "INFO";
    static constexpr const char* READY = "READY";
    static constexpr const char* CANCEL = "CANCEL";
    static constexpr const char* RESUME = "RESUME";
    static constexpr const char* EXIT = "EXIT";
    static constexpr const char* SELECT_ALL = "SELECT_ALL";
    // Plural and singular are separate keys, with the plural first, and nothing here picks between
    // them. A caller that shows 1 wants DAY and one that shows 3 wants DAYS. HOURS and HOUR work
    // the same way, as do REWARDS and REWARD.
    static constexpr const char* DAYS = "DAYS";
    static constexpr const char* DAY = "DAY";
    static constexpr const char* HOURS = "HOURS";
    static constexpr const char* HOUR = "HOUR";
    static constexpr const char* ACCEPT = "ACCEPT";
    // Written without underscores in both the name and the value, as is ACCEPTONLY. The lookup
    // ignores case, but "ACCEPT_AND_SEND" would still be a different string.
    static constexpr const char* ACCEPTANDSEND = "ACCEPTANDSEND";
    static constexpr const char* ACCEPTONLY = "ACCEPTONLY";
    static constexpr const char* DENY = "DENY";
    static constexpr const char* GO_THERE = "GO_THERE";
    static constexpr const char* HELP = "HELP";
    static constexpr const char* SEND = "SEND";
    // Holds the same string as the framework's OKAY_MSG, while the OKAY_MSG declared near the end
    // of this struct is another key. Replacing one with the other changes which text is looked up.
    static constexpr const char* OKAY = "OKAY";
    static constexpr const char* SHOW_ME = "SHOW_ME";
    static constexpr const char* SKIP = "SKIP";
    static constexpr const char* REWARDS = "REWARDS";
    static constexpr const char* REWARD = "REWARD";
    static constexpr const char* NOT_NOW = "NOT_NOW";
    static constexpr const char* LOGIN = "LOGIN";
    static constexpr const char* LOGOUT = "LOGOUT";
    static constexpr const char* PLEASE_LOGIN_FB = "PLEASE_LOGIN_FB";
    static constexpr const char* REFRESH = "REFRESH";
    static constexpr const char* UPDATE = "UPDATE";
    // Failures, forced refresh and confirmation
    static constexpr const char* ASSETS_LOAD_FAIL = "ASSETS_LOAD_FAIL";
    // Heading and body are separate keys and their endings vary: this pair has _HEADER and _BODY,
    // the next one _TITLE and _MESSAGE. A body key cannot be derived from a heading key by one
    // fixed swap of endings, so callers should name both constants.
    static constexpr const char* NET_ISSUE_HEADER = "NET_ISSUE_HEADER";
    static constexpr const char* NET_ISSUE_BODY = "NET_ISSUE_BODY";
    static constexpr const char* NETWORK_CHANGE_POPUP_TITLE = "NETWORK_CHANGE_POPUP_TITLE";
    static constexpr const char* NETWORK_CHANGE_POPUP_MESSAGE = "NETWORK_CHANGE_POPUP_MESSAGE";
    static constexpr const char* NEW_RELEASE_HEADER = "NEW_RELEASE_HEADER";
    static constexpr const char* NEW_RELEASE_BODY = "NEW_RELEASE_BODY";
    static constexpr const char* MULTIPLE_GAME_HEADER = "MULTIPLE_GAME_HEADER";
    static constexpr const char* MULTIPLE_GAME_BODY = "MULTIPLE_GAME_BODY";
    // The first value in lower case. The text lookup treats "are_you_sure" and "ARE_YOU_SURE"
    // alike, but == on std::string and a std::map with string keys do not. Code that compares or
    // collects keys must even out the case first or use the constant on both sides.
    static constexpr const char* ARE_YOU_SURE = "are_you_sure";
    // Research
    static constexpr const char* RESEARCH = "RESEARCH";
    // RESEARCH, just above, is also the name of a constant in I18nGroupsEnum. That one is a group
    // and this one a key; both are const char*, so the compiler accepts either in the other's
    // place, and only the enum name in front tells them apart. CRAFTING, UPGRADE and CREDITS exist
    // in both enums in the same way.
    static constexpr const char* NOT_ABLE_TO_START_RESEARCH = "NOT_ABLE_TO_START_RESEARCH";
    static constexpr const char* NOT_ABLE_TO_FINISH_RESEARCH = "NOT_ABLE_TO_FINISH_RESEARCH";
    // Currencies, trading post and energy
    static constexpr const char* HINT = "HINT";
    // GOLD and SILVER are keys of texts, not currency types. CurrencyTypeEnum has constants of the
    // same names with the values "gold" and "silver", and Currency stores its amounts in a
    // std::map, where case counts. Asking getMoneyVal for "SILVER" does not reach an amount stored
    // under "SILVER_COINS".
    static constexpr const char* GOLD = "GOLD";
    static constexpr const char* SILVER = "SILVER";
    static constexpr const char* ENERGY = "ENERGY";
    static constexpr const char* HINTS = "HINTS";
    static constexpr const char* BUY_GOLD = "BUY_GOLD";
    static constexpr const char* BUY_SILVER = "BUY_SILVER";
    static constexpr const char* BUY_ENERGY = "BUY_ENERGY";
    // The value lacks the _BODY of the name: the body is looked up as "NEED_MORE_GOLD", and the
    // title's key is that string with "_TITLE" added. A key made from the constant's name,
    // "NEED_MORE_GOLD_BODY", is not in this table.
    static constexpr const char* NEED_MORE_GOLD_BODY = "NEED_MORE_GOLD";
    static constexpr const char* NEED_MORE_GOLD_TITLE = "NEED_MORE_GOLD_TITLE";
    // The BUY_NUM_ keys cover gold, energy and hints, while the BUY_ keys above cover gold, silver
    // and energy. Joining "BUY_NUM_" with a currency name therefore fails for silver, which has no
    // such key here.
    static constexpr const char* BUY_NUM_GOLD = "BUY_NUM_GOLD";
    static constexpr const char* BUY_NUM_ENERGY = "BUY_NUM_ENERGY";
    // The name is plural and the key singular, "BUY_NUM_HINT". Its two neighbours above have
    // values equal to their names.
    static constexpr const char* BUY_NUM_HINTS = "BUY_NUM_HINT";
    // Three outcomes have three keys. Code that branches only on success or failure never reaches
    // TRADE_CANCELED, so a cancelled trade needs a branch of its own to get its own text.
    static constexpr const char* TRADE_SUCCESSFUL = "TRADE_SUCCESSFUL";
    static constexpr const char* TRADE_FAILED = "TRADE_FAILED";
    static constexpr const char* TRADE_CANCELED = "TRADE_CANCELED";
    // Since the lookup ignores case, "GOLD" and "gold" cannot lead to two different texts in one
    // group. A second text about gold needs a string that differs in more than case, as this one
    // does; the same holds for the silver and energy keys that follow.
    static constexpr const char* GOLD_CAPS = "GOLD_CAPS";
    static constexpr const char* SILVER_CAPS = "SILVER_CAPS";
    static constexpr const char* ENERGY_CAPS = "ENERGY_CAPS";
    static constexpr const char* UNDEFINED_TRADE_TYPE = "UNDEFINED_TRADE_TYPE";
    static constexpr const char* SELECT_TRADE_TYPE = "SELECT_TRADE_TYPE";
    static constexpr const char* TRADING_POST_TITLE = "TRADING_POST_TITLE";
    static constexpr const char* ALREADY_FULL = "ALREADY_FULL";
    static constexpr const char* MAX_ENERGY_USED = "MAX_ENERGY_USED";
    // The key before it is the beginning of this one. A search through ALL by prefix would find
    // both for "MAX_ENERGY_USED", so keys have to be compared as whole strings. NEED_MORE_GOLD and
    // its title key overlap in the same way.
    static constexpr const char* MAX_ENERGY_USED_MSG = "MAX_ENERGY_USED_MSG";
    // Workshop, recipes, crafting slots and inventory
    static constexpr const char* ISLAND_ITEMS = "ISLAND_ITEMS";
    static constexpr const char* LOCATION_ITEMS = "LOCATION_ITEMS";
    static constexpr const char* STRUCTURE_UPGRADE_ITEMS = "STRUCTURE_UPGRADE_ITEMS";
    static constexpr const char* CHARACTER_ITEMS = "CHARACTER_ITEMS";
    static constexpr const char* CRAFTING_WORKSHOP = "CRAFTING_WORKSHOP";
    // The headers follow no single rule from the item keys above. LOCATION_ITEMS gains _HEADER,
    // CHARACTER_ITEMS loses its S in CHARACTER_ITEM_HEADER, and the third is plain UPGRADE_HEADER.
    // ISLAND_ITEMS has no header key here, so appending "_HEADER" to an item key works for one of
    // the four only.
    static constexpr const char* LOCATION_ITEMS_HEADER = "LOCATION_ITEMS_HEADER";
    static constexpr const char* CHARACTER_ITEM_HEADER = "CHARACTER_ITEM_HEADER";
    static constexpr const char* UPGRADE_HEADER = "UPGRADE_HEADER";
    // The four SELECT_ keys take island, location, structure and character in the same order as
    // the four _ITEMS keys above. In ALL each stands eight places after its partner. The structure
    // key ends in UPGRADE_ITEM where the other three end in UNLOCK_ITEM, so the subject alone
    // cannot be swapped to get from one to another.
    static constexpr const char* SELECT_ISLAND_UNLOCK_ITEM = "SELECT_ISLAND_UNLOCK_ITEM";
    static constexpr const char* SELECT_LOCATION_UNLOCK_ITEM = "SELECT_LOCATION_UNLOCK_ITEM";
    static constexpr const char* SELECT_STRUCTURE_UPGRADE_ITEM = "SELECT_STRUCTURE_UPGRADE_ITEM";
    static constexpr const char* SELECT_CHARACTER_UNLOCK_ITEM = "SELECT_CHARACTER_UNLOCK_ITEM";
    static constexpr const char* UNLOCK = "UNLOCK";
    static constexpr const char* CRAFT_RECIPE_DESC = "CRAFT_RECIPE_DESC";
    static constexpr const char* NOT_ALL_INGREDIENTS = "NOT_ALL_INGREDIENTS";
    static constexpr const char* NO_SLOTS_CRAFTING = "NO_SLOTS_CRAFTING";
    // CRAFTING_COMPLETE_1, further down, is a second key and not the start of a series, because
    // there is no _2. SPEED_UP_CRAFTING and SPEED_UP_CRAFTING_1 are related in the same way. A
    // loop that counts upwards would find one entry and then nothing in this table.
    static constexpr const char* CRAFTING_COMPLETE = "CRAFTING_COMPLETE";
    static constexpr const char* COLLECT = "COLLECT";
    // Seven keys share the beginning CATEGORY_, which has no constant of its own. If code joins it
    // with a category name, a category outside these seven yields a key that this table does not
    // list, so a new category needs a constant here and an entry in ALL.
    static constexpr const char* CATEGORY_PALETTES = "CATEGORY_PALETTES";
    static constexpr const char* CATEGORY_BUCKETS = "CATEGORY_BUCKETS";
    static constexpr const char* CATEGORY_METALLIC = "CATEGORY_METALLIC";
    static constexpr const char* CATEGORY_GLITTER = "CATEGORY_GLITTER";
    static constexpr const char* CATEGORY_ENERGY = "CATEGORY_ENERGY";
    static constexpr const char* CATEGORY_PAPER = "CATEGORY_PAPER";
    static constexpr const char* CATEGORY_GLOW = "CATEGORY_GLOW";
    static constexpr const char* CRAFTING = "CRAFTING";
    static constexpr const char* CRAFT = "CRAFT";
    static constexpr const char* CRAFT_NOW_BTN = "CRAFT_NOW_BTN";
    static constexpr const char* CRAFT_BUY_BTN = "CRAFT_BUY_BTN";
    static constexpr const char* CRAFT_GO_BTN = "CRAFT_GO_BTN";
    // The letters UPDGRADE stand in both the name and the value. The string must match the text
    // files letter for letter apart from case, so changing it here alone would make the lookup ask
    // for a different key. Renaming only the constant affects its users and its entry in ALL.
    static constexpr const char* UPDGRADE_NOW_BTN = "UPDGRADE_NOW_BTN";
    static constexpr const char* FINISH_NOW_BTN = "FINISH_NOW_BTN";
    static constexpr const char* CANCEL_CRAFTING_CONFIRM = "CANCEL_CRAFTING_CONFIRM";
    static constexpr const char* SELECT_CRAFTING_TYPE = "SELECT_CRAFTING_TYPE";
    static constexpr const char* CRAFT_WORKSHOP_HOME = "CRAFT_WORKSHOP_HOME";
    static constexpr const char* SPEED_UP_CRAFTING = "SPEED_UP_CRAFTING";
    static constexpr const char* BUY_CRAFTING_SLOT = "BUY_CRAFTING_SLOT";
    // A separate key from BUY_CRAFTING_SLOT above, although the names are close. Editing the text
    // behind one leaves the other as it was.
    static constexpr const char* BUY_SLOT = "BUY_SLOT";
    static constexpr const char* SPEED_UP_CRAFTING_1 = "SPEED_UP_CRAFTING_1";
    // One word here, while SPEED_UP_CRAFTING has an underscore after SPEED. Ignoring case does not
    // bridge that difference, so "SPEED_UP" would not find this key.
    static constexpr const char* SPEEDUP = "SPEEDUP";
    static constexpr const char* UNLOCK_NOW = "UNLOCK_NOW";
    static constexpr const char* CRAFTING_COMPLETE_1 = "CRAFTING_COMPLETE_1";
    static constexpr const char* CRAFT_KINGDOM_SELECT = "CRAFT_KINGDOM_SELECT";
    static constexpr const char* UPGRADE_DIS_ENERGY_LABEL = "UPGRADE_DIS_ENERGY_LABEL";
    static constexpr const char* SCENE_DIS_LABEL = "SCENE_DIS_LABEL";
    static constexpr const char* UNLOCK_KINGDOM_SUCCESS = "UNLOCK_KINGDOM_SUCCESS";
    static constexpr const char* UNLOCK_KINGDOM_MSG = "UNLOCK_KINGDOM_MSG";
    static constexpr const char* CRAFT_SUPPLIES_BTN = "CRAFT_SUPPLIES_BTN";
    static constexpr const char* CRAFT_INVENTORY_BTN = "CRAFT_INVENTORY_BTN";
    static constexpr const char* INKLING_WORKSHOP = "INKLING_WORKSHOP";
    static constexpr const char* MAX_ITEM_ALERT_TITLE = "MAX_ITEM_ALERT_TITLE";
    static constexpr const char* MAX_ITEM_ALERT_MESSAGE = "MAX_ITEM_ALERT_MESSAGE";
    // Ends in an underscore because a tab's own name is meant to follow:
    // std::string(INVENTORY_TAB_PREFIX) + "tools" gives "tab_title_tools". The std::string is
    // needed, since two C strings cannot be added with +. None of the completed keys is listed in
    // this struct, so ALL contains the fragment alone, and code that walks ALL should not count on
    // a text for this entry.
    static constexpr const char* INVENTORY_TAB_PREFIX = "tab_title_";
    static constexpr const char* MATERIALS = "MATERIALS";
    // Scene intro and scene selector
    static constexpr const char* LSD_SCENE_INTRO_TEXT = "LSD_SCENE_INTRO_TEXT";
    // LSD_SCENE_INTRO_TEXT, above, contains this key as its tail and is a key in its own right. A
    // test that merely looks for this string inside another one would take the two for the same.
    static constexpr const char* SCENE_INTRO_TEXT = "SCENE_INTRO_TEXT";
    static constexpr const char* SCENE_SELECTOR_TITLE = "SCENE_SELECTOR_TITLE";
    static constexpr const char* SCENE_SELECTOR_BTN_LABEL = "SCENE_SELECTOR_BTN_LABEL";
    static constexpr const char* SCENE_SELECTOR_DESC = "SCENE_SELECTOR_DESC";
    static constexpr const char* NO_PROMOS_AVAILABLE = "NO_PROMOS_AVAILABLE";
    // Social meter and social networks
    static constexpr const char* SOCIALMETER_POPUP_TITLE = "SOCIALMETER_POPUP_TITLE";
    static constexpr const char* SOCIALMETER_REWARDS = "SOCIALMETER_REWARDS";
    static constexpr const char* SOCIALMETER_SCENE_TITLE = "SOCIALMETER_SCENE_TITLE";
    // From here on the spelling is SOCIAL_METER_, with an underscore, where the three keys above
    // begin with SOCIALMETER_. SOCIALMETER_POPUP_TITLE and SOCIAL_METER_TITLE are therefore
    // unrelated strings to the lookup, and a search for one spelling misses the keys of the other.
    static constexpr const char* SOCIAL_METER_TITLE = "SOCIAL_METER_TITLE";
    // The messages are numbered from 1 to 3. A loop counter that starts at 0 has to add 1 before
    // it is joined to the name: 0 asks for SOCIAL_METER_MESSAGE_1 and 2 asks for
    // SOCIAL_METER_MESSAGE_3.
    static constexpr const char* SOCIAL_METER_MESSAGE_1 = "SOCIAL_METER_MESSAGE_1";
    static constexpr const char* SOCIAL_METER_MESSAGE_2 = "SOCIAL_METER_MESSAGE_2";
    static constexpr const char* SOCIAL_METER_MESSAGE_3 = "SOCIAL_METER_MESSAGE_3";
    static constexpr const char* SOCIAL_METER_BUTTON_TEXT = "SOCIAL_METER_BUTTON_TEXT";
    static constexpr const char* SOCIAL_METER_PLAY_NOW_TEXT = "SOCIAL_METER_PLAY_NOW_TEXT";
    static constexpr const char* SOCIAL_METER_INK_LEVEL_TEXT = "SOCIAL_METER_INK_LEVEL_TEXT";
    // This key and the next begin with SOCIAL_ but not with SOCIAL_METER_. Selecting the meter's
    // keys by the shorter beginning would pick up these two as well.
    static constexpr const char* SOCIAL_LOGIN_FAIL = "SOCIAL_LOGIN_FAIL";
    static constexpr const char* SOCIAL_ADD_FRIEND_BUTTON = "SOCIAL_ADD_FRIEND_BUTTON";
    // Scene result and world
    static constexpr const char* NEXT = "NEXT";
    static constexpr const char* ITEMS_FOUND = "ITEMS_FOUND";
    static constexpr const char* DONE = "DONE";
    static constexpr const char* FINAL_SCORE = "FINAL_SCORE";
    static constexpr const char* PLAY_AGAIN = "PLAY_AGAIN";
    static constexpr const char* WORLD_TITLE = "WORLD_TITLE";
    // Tutorial texts, tier-4 kingdoms, unlocks, friends, context menu, paper crafting, quest book
    static constexpr const char* CRAFTING_SLOT_TUTORIAL2 = "crafting_slot_tutorial2";
    // The crafting slot series holds the numbers 2 and 3 and no 1, so it cannot be walked from 1.
    // The digit follows the word directly, without the underscore that SOCIAL_METER_MESSAGE_1 has
    // before its number.
    static constexpr const char* CRAFTING_SLOT_TUTORIAL3 = "crafting_slot_tutorial3";
    static constexpr const char* T4_PROGRESS_BAR_TITLE = "T4_PROGRESS_BAR_TITLE";
    static constexpr const char* T4_COMPLETE_MESSAGE = "T4_COMPLETE_MESSAGE";
    static constexpr const char* T4_INKLING_QUESTS = "T4_INKLING_QUESTS";
    // Title and body share one stem here, "cant_unlock_yet", and differ only in the ending. The
    // apostrophe of "can't" is left out of the key.
    static constexpr const char* CANT_UNLOCK_YET_TITLE = "cant_unlock_yet_title";
    static constexpr const char* CANT_UNLOCK_YET_BODY = "cant_unlock_yet_body";
    static constexpr const char* FRIEND = "FRIEND";
    static constexpr const char* INVITE = "invite";
    // The LSD keys carry a number from 1 to 4, and the HOG key below carries none. A key built
    // from a kind, an underscore and a number is therefore listed for LSD only; HOG has to be
    // handled as a case of its own.
    static constexpr const char* CONTEXT_MENU_TOOLTIP_LSD_1 = "CONTEXT_MENU_TOOLTIP_LSD_1";
    static constexpr const char* CONTEXT_MENU_TOOLTIP_LSD_2 = "CONTEXT_MENU_TOOLTIP_LSD_2";
    static constexpr const char* CONTEXT_MENU_TOOLTIP_LSD_3 = "CONTEXT_MENU_TOOLTIP_LSD_3";
    static constexpr const char* CONTEXT_MENU_TOOLTIP_LSD_4 = "CONTEXT_MENU_TOOLTIP_LSD_4";
    static constexpr const char* CONTEXT_MENU_TOOLTIP_HOG = "CONTEXT_MENU_TOOLTIP_HOG";
    // Five keys, the bare stem and then house, doll, zeppelin and lantern. EARN_PAPER below
    // repeats the same five in the same order, so each earning key stands five places after its
    // crafting partner in ALL. A further kind of paper has to be added to both runs to keep them
    // in step.
    static constexpr const char* CRAFTING_PAPER = "crafting_paper";
    static constexpr const char* CRAFTING_PAPER_HOUSE = "crafting_paper_house";
    static constexpr const char* CRAFTING_PAPER_DOLL = "crafting_paper_doll";
    static constexpr const char* CRAFTING_PAPER_ZEPPELIN = "crafting_paper_zeppelin";
    static constexpr const char* CRAFTING_PAPER_LANTERN = "crafting_paper_lantern";
    static constexpr const char* EARN_PAPER = "earn_paper";
    static constexpr const char* EARN_PAPER_HOUSE = "earn_paper_house";
    static constexpr const char* EARN_PAPER_DOLL = "earn_paper_doll";
    static constexpr const char* EARN_PAPER_ZEPPELIN = "earn_paper_zeppelin";
    static constexpr const char* EARN_PAPER_LANTERN = "earn_paper_lantern";
    static constexpr const char* QUEST_BOOK_TITLE = "QUEST_BOOK_TITLE";
    static constexpr const char* QUEST_BOOK_HINT_LINKER = "QUEST_BOOK_HINT_LINKER";
    // In lower case, unlike the SOCIAL_METER_ keys further up. A case-sensitive test for the
    // beginning "SOCIAL_METER_" accepts SOCIAL_METER_TITLE and rejects this value, although the
    // lookup itself makes no such difference.
    static constexpr const char* SOCIAL_METER_TUTORIAL1 = "social_meter_tutorial1";
    static constexpr const char* SOCIAL_METER_TUTORIAL2 = "social_meter_tutorial2";
    // Energy, hub house, coming soon, upgrades, server error, shared-post titles, special scenes, newspaper,
    // too many clicks, mastery, friends panel, kingdom progress
    static constexpr const char* CURRENT_FUEL = "CURRENT_FUEL";
    // Already a complete key, with "_title" as part of it, so no suffix may be added. Static-data
    // records work the other way: they join their own key with a suffix and look the result up in
    // their group. I18nGroupsEnum::DAVAVE_HOUSE, "davave_house", is a group name and not a shorter
    // form of this key.
    static constexpr const char* DAVAVE_HOUSE_TITLE = "davave_house_title";
    static constexpr const char* COMING_SOON = "COMING_SOON";
    static constexpr const char* COMING_SOON_NEW = "COMING_SOON_NEW";
    static constexpr const char* UPGRADE = "UPGRADE";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* TO = "TO";
    static constexpr const char* SERVER_ERROR_TITLE = "server_error_title";
    // The three VAZ_ titles do not share one pattern: character and scene go with COMPLETE,
    // kingdom with UNLOCKED. Swapping just the subject would give VAZ_KINGDOM_COMPLETE_TITLE,
    // which is not in this table.
    static constexpr const char* VAZ_CHARACTER_COMPLETE_TITLE = "VAZ_CHARACTER_COMPLETE_TITLE";
    static constexpr const char* VAZ_SCENE_COMPLETE_TITLE = "VAZ_SCENE_COMPLETE_TITLE";
    static constexpr const char* VAZ_KINGDOM_UNLOCKED_TITLE = "VAZ_KINGDOM_UNLOCKED_TITLE";
    // The two parts are keys of their own beside the undivided LSD_SCENE_INTRO_TEXT further up. A
    // caller that changes from the whole text to the parts has to make two lookups instead of one
    // and join the results itself, since nothing here says what goes between them.
    static constexpr const char* LSD_SCENE_INTRO_TEXT_PART1 = "LSD_SCENE_INTRO_TEXT_PART1";
    static constexpr const char* LSD_SCENE_INTRO_TEXT_PART2 = "LSD_SCENE_INTRO_TEXT_PART2";
    static constexpr const char* LSD_SCENE_YOU_MISSED = "LSD_SCENE_YOU_MISSED";
    static constexpr const char* NEWSPAPER_TITLE = "NEWSPAPER_TITLE";
    static constexpr const char* GO_NOW = "GO_NOW";
    static constexpr const char* DAILY_BONUS = "DAILY_BONUS";
    static constexpr const char* VIEW = "VIEW";
    // There are variants for MOBILE, WEB and NEW, but no plain TOO_MANY_CLICKS. A caller has to
    // name one of the three, because stripping the ending leaves a key that this table does not
    // list.
    static constexpr const char* TOO_MANY_CLICKS_MOBILE = "TOO_MANY_CLICKS_MOBILE";
    static constexpr const char* TOO_MANY_CLICKS_WEB = "TOO_MANY_CLICKS_WEB";
    static constexpr const char* TOO_MANY_CLICKS_NEW = "TOO_MANY_CLICKS_NEW";
    static constexpr const char* MASTERY_LEVEL = "MASTERY_LEVEL";
    // Stands beside MASTERY_LEVEL as a key of its own, just as COMING_SOON_NEW stands beside
    // COMING_SOON. Both members of each pair are in the table, so editing the text of one does not
    // change what users of the other show.
    static constexpr const char* MASTERY_LEVEL_NEW = "MASTERY_LEVEL_NEW";
    static constexpr const char* QUEST_STORY_TITLE = "QUEST_STORY_TITLE";
    // FILL_ALL and SPEED_ALL appear again in the tooltip block as TOOLTIP_TEXT_FILL_ALL and
    // TOOLTIP_TEXT_SPEED_ALL. Those are separate keys with separate texts, so a change of wording
    // in the panel does not carry over to the tooltips.
    static constexpr const char* FRIENDS_PANEL_FILL_ALL = "friends_panel_fill_all";
    static constexpr const char* FRIENDS_PANEL_SPEED_ALL = "friends_panel_speed_all";
    static constexpr const char* FRIENDS_PANEL_FRIENDS_BUTTON = "friends_panel_friends_button";
    static constexpr const char* FRIENDS_PANEL_ACTION_BUTTON = "friends_panel_action_button";
    static constexpr const char* KINGDOM_PROGRESS = "KINGDOM_PROGRESS";
    // The value of VISIT_VOVIDAVU further down, "davave_island", is the beginning of this key if
    // case is ignored. The two are still separate, so a prefix search has to be avoided here too.
    static constexpr const char* DAVAVE_ISLAND_UPGRADES = "DAVAVE_ISLAND_UPGRADES";
    // Tooltips
    static constexpr const char* TOOLTIP_TEXT_SLOTS = "TOOLTIP_TEXT_SLOTS";
    // Every key in this block begins with TOOLTIP_TEXT_, and the constants already contain that
    // beginning. The four states of a slot, inactive, in progress, locked and complete, come
    // before a singular _SLOT, while the key above them ends in the plural _SLOTS. Joining a state
    // with "_SLOTS" therefore gives a key that is not listed.
    static constexpr const char* TOOLTIP_TEXT_INACTIVE_SLOT = "TOOLTIP_TEXT_INACTIVE_SLOT";
    static constexpr const char* TOOLTIP_TEXT_IN_PROGRESS_SLOT = "TOOLTIP_TEXT_IN_PROGRESS_SLOT";
    static constexpr const char* TOOLTIP_TEXT_LOCKED_SLOT = "TOOLTIP_TEXT_LOCKED_SLOT";
    static constexpr const char* TOOLTIP_TEXT_COMPLETE_SLOT = "TOOLTIP_TEXT_COMPLETE_SLOT";
    static constexpr const char* TOOLTIP_TEXT_ASK_ALL = "TOOLTIP_TEXT_ASK_ALL";
    // The gems and energy keys end in _BAR, but the experience key after them does not. The series
    // cannot be completed by pattern: TOOLTIP_TEXT_EXPERIENCE_BAR is not in this table.
    static constexpr const char* TOOLTIP_TEXT_GEMS_BAR = "TOOLTIP_TEXT_GEMS_BAR";
    static constexpr const char* TOOLTIP_TEXT_ENERGY_BAR = "TOOLTIP_TEXT_ENERGY_BAR";
    static constexpr const char* TOOLTIP_TEXT_EXPERIENCE = "TOOLTIP_TEXT_EXPERIENCE";
    static constexpr const char* TOOLTIP_TEXT_ZEPPELIN_INK = "TOOLTIP_TEXT_ZEPPELIN_INK";
    static constexpr const char* TOOLTIP_TEXT_ZEPPELIN_LOCK = "TOOLTIP_TEXT_ZEPPELIN_LOCK";
    static constexpr const char* TOOLTIP_TEXT_FRIENDS_INK = "TOOLTIP_TEXT_FRIENDS_INK";
    static constexpr const char* TOOLTIP_TEXT_FRIENDS_CRAFT = "TOOLTIP_TEXT_FRIENDS_CRAFT";
    // This key and the next are opposites with no common ending, unlike the _ON and _OFF pairs
    // further down. A helper that builds tooltip keys from a base name and a switch state cannot
    // serve them.
    static constexpr const char* TOOLTIP_TEXT_FULL_SCREEN = "TOOLTIP_TEXT_FULL_SCREEN";
    static constexpr const char* TOOLTIP_TEXT_MINIMIZE_SCREEN = "TOOLTIP_TEXT_MINIMIZE_SCREEN";
    static constexpr const char* TOOLTIP_TEXT_HINT = "TOOLTIP_TEXT_HINT";
    static constexpr const char* TOOLTIP_TEXT_INVENTORY_BACK = "TOOLTIP_TEXT_INVENTORY_BACK";
    // The four VIEW keys name inks, tools, others and all, with the overall one last.
    // TOOLTIP_TEXT_INVENTORY_BACK above has no VIEW in it, so it falls outside a selection by the
    // longer beginning.
    static constexpr const char* TOOLTIP_TEXT_INVENTORY_VIEW_INKS = "TOOLTIP_TEXT_INVENTORY_VIEW_INKS";
    static constexpr const char* TOOLTIP_TEXT_INVENTORY_VIEW_TOOLS = "TOOLTIP_TEXT_INVENTORY_VIEW_TOOLS";
    static constexpr const char* TOOLTIP_TEXT_INVENTORY_VIEW_OTHERS = "TOOLTIP_TEXT_INVENTORY_VIEW_OTHERS";
    static constexpr const char* TOOLTIP_TEXT_INVENTORY_VIEW_ALL = "TOOLTIP_TEXT_INVENTORY_VIEW_ALL";
    static constexpr const char* TOOLTIP_TEXT_QUEST_UNLOCK = "TOOLTIP_TEXT_QUEST_UNLOCK";
    static constexpr const char* TOOLTIP_TEXT_COMPLETE_QUESTS = "TOOLTIP_TEXT_COMPLETE_QUESTS";
    static constexpr const char* TOOLTIP_TEXT_USE_GEMS = "TOOLTIP_TEXT_USE_GEMS";
    static constexpr const char* TOOLTIP_TEXT_FILL_ALL = "TOOLTIP_TEXT_FILL_ALL";
    static constexpr const char* TOOLTIP_TEXT_SPEED_ALL = "TOOLTIP_TEXT_SPEED_ALL";
    static constexpr const char* TOOLTIP_TEXT_QUEST_TIMER = "TOOLTIP_TEXT_QUEST_TIMER";
    // MUSIC, SFX and HQ each have an _ON key directly followed by its _OFF key. The names alone do
    // not settle whether ON describes the present state or what a press will do, so check the
    // texts before choosing one for a button.
    static constexpr const char* TOOLTIP_TEXT_MUSIC_ON = "TOOLTIP_TEXT_MUSIC_ON";
    static constexpr const char* TOOLTIP_TEXT_MUSIC_OFF = "TOOLTIP_TEXT_MUSIC_OFF";
    static constexpr const char* TOOLTIP_TEXT_SFX_ON = "TOOLTIP_TEXT_SFX_ON";
    static constexpr const char* TOOLTIP_TEXT_SFX_OFF = "TOOLTIP_TEXT_SFX_OFF";
    static constexpr const char* TOOLTIP_TEXT_HQ_ON = "TOOLTIP_TEXT_HQ_ON";
    static constexpr const char* TOOLTIP_TEXT_HQ_OFF = "TOOLTIP_TEXT_HQ_OFF";
    static constexpr const char* TOOLTIP_TEXT_ZOOM_IN = "TOOLTIP_TEXT_ZOOM_IN";
    static constexpr const char* TOOLTIP_TEXT_ZOOM_OUT = "TOOLTIP_TEXT_ZOOM_OUT";
    // Scene combo, settings, message centre limits, credits
    static constexpr const char* HOG_COMBO = "hog_combo";
    static constexpr const char* SETTINGS_TITLE = "SETTINGS_TITLE";
    static constexpr const char* MORE_ORVANE = "MORE_ORVANE";
    static constexpr const char* TERMS = "TERMS";
    static constexpr const char* PRIVACY = "PRIVACY";
    static constexpr const char* CREDITS = "CREDITS";
    static constexpr const char* SUPPORT = "SUPPORT";
    static constexpr const char* LANGUAGE_SELECTION_TITLE = "LANGUAGE_SELECTION_TITLE";
    static constexpr const char* MESSAGE_CENTER_JOINING = "MESSAGE_CENTER_JOINING";
    static constexpr const char* MESSAGE_CENTER_COMMUNITY_LIMIT = "MESSAGE_CENTER_COMMUNITY_LIMIT";
    static constexpr const char* MESSAGE_CENTER_COMMUNITY_NOT_AVAIL = "MESSAGE_CENTER_COMMUNITY_NOT_AVAIL";
    // The bare key is the message and the title adds _TITLE, the same shape as NEED_MORE_GOLD. The
    // community limit above has no title key in this table, so the ending cannot be added to every
    // limit.
    static constexpr const char* MESSAGE_CENTER_INVITE_LIMIT = "MESSAGE_CENTER_INVITE_LIMIT";
    static constexpr const char* MESSAGE_CENTER_INVITE_LIMIT_TITLE = "MESSAGE_CENTER_INVITE_LIMIT_TITLE";
    // The value is the key of a text and not the player's id itself, which has to come from
    // elsewhere. The same goes for VERSION on the next line, which holds no version number.
    static constexpr const char* USER_ID = "USER_ID";
    static constexpr const char* VERSION = "VERSION";
    static constexpr const char* ART_UI = "ART_UI";
    static constexpr const char* QA = "QA";
    static constexpr const char* PARTNERS = "PARTNERS";
    static constexpr const char* ENGINEERING = "ENGINEERING";
    static constexpr const char* DESIGN = "DESIGN";
    static constexpr const char* AUDIO = "AUDIO";
    static constexpr const char* PRODUCTION = "PRODUCTION";
    static constexpr const char* ABOUT = "ABOUT";
    static constexpr const char* LOCALIZATION = "LOCALIZATION";
    // Level up, unlock texts, HUD buttons, inventory title
    static constexpr const char* LEVEL_UP_POPUP1 = "LEVEL_UP_POPUP1";
    // The digit is attached without an underscore, and the series runs from 1 to 3.
    static constexpr const char* LEVEL_UP_POPUP2 = "LEVEL_UP_POPUP2";
    static constexpr const char* LEVEL_UP_POPUP3 = "LEVEL_UP_POPUP3";
    // Three parts here, while LSD_SCENE_INTRO_TEXT_PART stops at 2. A shared routine that joins
    // numbered parts needs the count as an argument, or it would ask for a third intro part that
    // is not listed.
    static constexpr const char* SCENE_UNLOCK_TEXT_PART1 = "SCENE_UNLOCK_TEXT_PART1";
    static constexpr const char* SCENE_UNLOCK_TEXT_PART2 = "SCENE_UNLOCK_TEXT_PART2";
    static constexpr const char* SCENE_UNLOCK_TEXT_PART3 = "SCENE_UNLOCK_TEXT_PART3";
    static constexpr const char* BUY_MATERIAL = "BUY_MATERIAL";
    static constexpr const char* HUD_CRAFT = "HUD_CRAFT";
    // Looks up the same text as HUD_PLAY two lines below, so editing that text changes both. A
    // text of its own would need a new string here and a matching entry in the text files. Because
    // of this pair the 362 entries of ALL hold 361 different keys, and code that loads ALL into a
    // set or a map ends up with one element fewer than the array.
    static constexpr const char* HUD_WORLDS = "HUD_PLAY";
    static constexpr const char* HUD_SOCIAL = "HUD_SOCIAL";
    static constexpr const char* HUD_PLAY = "HUD_PLAY";
    static constexpr const char* HUD_ALL_QUESTS = "HUD_ALL_QUESTS";
    static constexpr const char* HUD_IN = "HUD_IN";
    static constexpr const char* HUD_VOVIDAVU = "HUD_VOVIDAVU";
    static constexpr const char* INVENTORY_TITLE = "INVENTORY_TITLE";
    // Rate-the-app prompt and age gate
    static constexpr const char* RATE_APP_TITLE = "RATE_APP_TITLE";
    static constexpr const char* RATE_APP_MESSAGE = "RATE_APP_MESSAGE";
    static constexpr const char* RATE_APP_RATE = "RATE_APP_RATE";
    static constexpr const char* RATE_APP_RATE_LATER = "RATE_APP_RATE_LATER";
    static constexpr const char* AGE_GATE_TITLE = "AGE_GATE_TITLE";
    // The name ends in MESSAG and the key in MESSAGE. Renaming the constant means changing its
    // users and its entry in ALL and leaves the lookup alone; changing the string would make the
    // lookup ask for something else.
    static constexpr const char* AGE_GATE_MESSAG = "AGE_GATE_MESSAGE";
    static constexpr const char* AGE_GATE_ERROR_TITLE = "AGE_GATE_ERROR_TITLE";
    static constexpr const char* AGE_GATE_ERROR_MESSAGE = "AGE_GATE_ERROR_MESSAGE";
    static constexpr const char* AGE = "AGE";
    static constexpr const char* SUBMIT = "SUBMIT";
    // Hub, banners, formats, splash, support and input texts
    static constexpr const char* VISIT_VOVIDAVU = "davave_island";
    static constexpr const char* INKLING_BANNER = "INKLING_BANNER";
    static constexpr const char* NEW_TEXT = "NEW_TEXT";
    static constexpr const char* XP = "xp";
    static constexpr const char* COMING_SOON_BANNER = "COMING_SOON_BANNER";
    static constexpr const char* CHANGE_ID = "CHANGE_ID";
    // The value is the key of a format and not the format itself. It has to be looked up first and
    // the result filled in; formatting the constant directly would just give the key's name back.
    // ENERGY_REDUCTION_ANIMATION_FORMAT below is used under the same rule.
    static constexpr const char* CRAFTING_STRUCTURE_TITLE_FORMAT = "CRAFTING_STRUCTURE_TITLE_FORMAT";
    static constexpr const char* ENERGY_REDUCTION_ANIMATION_FORMAT = "ENERGY_REDUCTION_ANIMATION_FORMAT";
    // The platform is marked by _ANDR at the end, whereas the Android consent keys further down
    // begin with "android_". A search for one marker does not find the keys with the other.
    static constexpr const char* HOME_PAGE_ALERT_TITLE_ANDR = "HOME_PAGE_ALERT_TITLE_ANDR";
    static constexpr const char* HOME_PAGE_ALERT_MSG_ANDR = "HOME_PAGE_ALERT_MSG_ANDR";
    static constexpr const char* ME = "ME";
    static constexpr const char* SPLASH_GAME_SUBTITLE = "SPLASH_GAME_SUBTITLE";
    static constexpr const char* PUBLISHED_BY = "PUBLISHED_BY";
    static constexpr const char* COPY_RIGHT = "COPY_RIGHT";
    static constexpr const char* VISIT_US = "VISIT_US";
    static constexpr const char* CUSTOMER_SUPPORT = "CUSTOMER_SUPPORT";
    // A text key like the others, despite its ending: the address is whatever text the lookup
    // returns. Handing the constant itself to something that opens links would pass the words
    // VISIT_HELP_URL.
    static constexpr const char* VISIT_HELP_URL = "VISIT_HELP_URL";
    static constexpr const char* CHARGES_MAY_APPLY = "CHARGES_MAY_APPLY";
    // Another beginning that is completed by the caller, as INVENTORY_TAB_PREFIX is. Two completed
    // forms are listed as constants, COMING_SOON_NEW and COMING_SOON_BANNER, so a suffix "new" or
    // "banner", in whatever case, lands on those texts. Without a suffix the value still ends in
    // an underscore and differs from COMING_SOON.
    static constexpr const char* COMING_SOON_PREFIX = "COMING_SOON_";
    static constexpr const char* LEAVE_APP_GATE_MESSAGE = "LEAVE_APP_GATE_MESSAGE";
    static constexpr const char* YOUR_NEW_ID = "YOUR_NEW_ID";
    static constexpr const char* GIVE_INPUT = "GIVE_INPUT";
    static constexpr const char* FREE_PLAY = "FREE_PLAY";
    static constexpr const char* REVISIT_PROGRESS_TEXT = "REVISIT_PROGRESS_TEXT";
    // System popups and Android consents
    static constexpr const char* GAME_PAUSED_POPUP_TITLE = "GAME_PAUSED_POPUP_TITLE";
    static constexpr const char* GAME_PAUSED_POPUP_MESSAGE = "GAME_PAUSED_POPUP_MESSAGE";
    static constexpr const char* RESTRICTED_ACCESS_POPUP_TITLE = "RESTRICTED_ACCESS_POPUP_TITLE";
    static constexpr const char* RESTRICTED_ACCESS_POPUP_MESSAGE = "RESTRICTED_ACCESS_POPUP_MESSAGE";
    // The music and sound pairs are alike except for the first word, so MUSIC and SOUND can be
    // exchanged in both title and message. The tooltips say SFX where these keys say SOUND, so the
    // same word cannot be used to build both.
    static constexpr const char* MUSIC_CONFIRMATION_POPUP_TITLE = "MUSIC_CONFIRMATION_POPUP_TITLE";
    static constexpr const char* MUSIC_CONFIRMATION_POPUP_ALERT_MSG = "MUSIC_CONFIRMATION_POPUP_ALERT_MSG";
    static constexpr const char* SOUND_CONFIRMATION_POPUP_TITLE = "SOUND_CONFIRMATION_POPUP_TITLE";
    static constexpr const char* SOUND_CONFIRMATION_POPUP_ALERT_MSG = "SOUND_CONFIRMATION_POPUP_ALERT_MSG";
    static constexpr const char* CRAFTED_EVERYTHING_COMPLETED = "CRAFTED_EVERYTHING_COMPLETED";
    static constexpr const char* CRAFTED_EVERYTHING_DESCRIPTION = "CRAFTED_EVERYTHING_DESCRIPTION";
    // Title, body, yes and no make up one question, and the download consent below has the same
    // four in the same order. The answers have keys of their own instead of using the general YES,
    // so a change to that text does not reach these popups.
    static constexpr const char* ANDROID_PUSH_NOTIFICATION_TITLE = "android_push_notification_title";
    static constexpr const char* ANDROID_PUSH_NOTIFICATION_BODY = "android_push_notification_body";
    static constexpr const char* ANDROID_PUSH_NOTIFICATION_YES = "android_push_notification_yes";
    static constexpr const char* ANDROID_PUSH_NOTIFICATION_NO = "android_push_notification_no";
    static constexpr const char* ANDROID_DOWNLOAD_CONSENT_TITLE = "android_download_consent_title";
    static constexpr const char* ANDROID_DOWNLOAD_CONSENT_BODY = "android_download_consent_body";
    static constexpr const char* ANDROID_DOWNLOAD_CONSENT_YES = "android_download_consent_yes";
    static constexpr const char* ANDROID_DOWNLOAD_CONSENT_NO = "android_download_consent_no";
    // The name has MESAGE with one S and the value "message" with two. The message also stands
    // before its title here, the reverse of the pairs above, so its place in ALL must not be taken
    // for that of the title.
    static constexpr const char* ANDROID_ASSET_DOWNLOAD_WAIT_MESAGE = "android_asset_download_wait_message";
    static constexpr const char* ANDROID_ASSET_DOWNLOAD_WAIT_TITLE = "android_asset_download_wait_title";
    // Hub ink idle popup
    static constexpr const char* VOVIDAVU_IDLE_POPUP_HEADING = "VOVIDAVU_IDLE_POPUP_HEADING";
    static constexpr const char* VOVIDAVU_IDLE_POPUP_TITLE = "VOVIDAVU_IDLE_POPUP_TITLE";
    // The papers are numbered from 1 to 4, and their count is not stored anywhere in this struct.
    // A loop over them has to carry the 4 itself and be changed together with this list.
    static constexpr const char* VOVIDAVU_IDLE_POPUP_PAPER1 = "VOVIDAVU_IDLE_POPUP_PAPER1";
    static constexpr const char* VOVIDAVU_IDLE_POPUP_PAPER2 = "VOVIDAVU_IDLE_POPUP_PAPER2";
    static constexpr const char* VOVIDAVU_IDLE_POPUP_PAPER3 = "VOVIDAVU_IDLE_POPUP_PAPER3";
    static constexpr const char* VOVIDAVU_IDLE_POPUP_PAPER4 = "VOVIDAVU_IDLE_POPUP_PAPER4";
    // Time left
    static constexpr const char* DAYS_LEFT = "DAYS_LEFT";
    // All three plurals come first and the three singulars after them, so in ALL a singular stands
    // three places after its plural, HOURS_LEFT and HOUR_LEFT for example. DAYS and DAY near the
    // top are direct neighbours, so index arithmetic that fits one set fails for the other.
    static constexpr const char* HOURS_LEFT = "HOURS_LEFT";
    static constexpr const char* MINUTES_LEFT = "MINUTES_LEFT";
    static constexpr const char* DAY_LEFT = "DAY_LEFT";
    static constexpr const char* HOUR_LEFT = "HOUR_LEFT";
    static constexpr const char* MINUTE_LEFT = "MINUTE_LEFT";
    // Further texts
    static constexpr const char* SORRY = "SORRY";
    static constexpr const char* SORRY_MESSAGE = "SORRY_MESSAGE";
    // Hides the inherited constant of the same name. I18nKeysEnum::OKAY_MSG gives "OKAY_MSG",
    // while code that names I18nDefaultKeysEnum::OKAY_MSG still gets "OKAY". Removing this line
    // would compile without complaint and silently switch its users, and the entry in ALL, to the
    // inherited string.
    static constexpr const char* OKAY_MSG = "OKAY_MSG";
    static constexpr const char* MORE = "MORE";
    static constexpr const char* SHARE_IT = "SHARE_IT";
    // The value does not contain the _HIDDEN of the name: the lookup asks for
    // "REVISIT_PROGRESS_TILE_TOOL_TIP". It also writes TOOL_TIP as two words, unlike the
    // TOOLTIP_TEXT_ keys.
    static constexpr const char* REVISIT_PROGRESS_TILE_TOOL_TIP_HIDDEN = "REVISIT_PROGRESS_TILE_TOOL_TIP";
    static constexpr const char* KINGDOM_REVISIT_COLLECT = "KINGDOM_REVISIT_COLLECT";
    static constexpr const char* COMMUNITY_TAB_ADD = "COMMUNITY_TAB_ADD";
    // These three values are in mixed case, and their beginning is "StrangerFriendTab_" where the
    // names have STRANGERTAB_. Ignoring case is not enough to get from the name to the key. The
    // last of them also has an underscore in "Not_Valid" that its name lacks, so the strings have
    // to be taken from the constants and not rebuilt.
    static constexpr const char* STRANGERTAB_NEWID_TAKEN = "StrangerFriendTab_NewID_Taken";
    static constexpr const char* STRANGERTAB_NEWID_ALPHANUMERIC = "StrangerFriendTab_NewID_AlphaNumeric";
    static constexpr const char* STRANGERTAB_NEWID_NOTVALID = "StrangerFriendTab_NewID_Not_Valid";
    // The last entry of ALL, at index 361. As with VISIT_HELP_URL, the string is a key whose text
    // has to be fetched before it can be used for a connection.
    static constexpr const char* NETWORK_TEST_CONNECT_URL = "NETWORK_TEST_CONNECT_URL";

    // Every constant in table order; HUD_WORLDS and HUD_PLAY are one key.
    static constexpr std::array<const char*, 362> ALL{
        AM,
        PM,
        YES,
        NO,
        PLAY,
        SHARE,
        AWESOME,
        ASK,
        INFO,
        READY,
        CANCEL,
        RESUME,
        EXIT,
        SELECT_ALL,
        DAYS,
        DAY,
        HOURS,
        HOUR,
        ACCEPT,
        ACCEPTANDSEND,
        ACCEPTONLY,
        DENY,
        GO_THERE,
        HELP,
        SEND,
        OKAY,
        SHOW_ME,
        SKIP,
        REWARDS,
        REWARD,
        NOT_NOW,
        LOGIN,
        LOGOUT,
        PLEASE_LOGIN_FB,
        REFRESH,
        UPDATE,
        ASSETS_LOAD_FAIL,
        NET_ISSUE_HEADER,
        NET_ISSUE_BODY,
        NETWORK_CHANGE_POPUP_TITLE,
        NETWORK_CHANGE_POPUP_MESSAGE,
        NEW_RELEASE_HEADER,
        NEW_RELEASE_BODY,
        MULTIPLE_GAME_HEADER,
        MULTIPLE_GAME_BODY,
        ARE_YOU_SURE,
        RESEARCH,
        NOT_ABLE_TO_START_RESEARCH,
        NOT_ABLE_TO_FINISH_RESEARCH,
        HINT,
        GOLD,
        SILVER,
        ENERGY,
        HINTS,
        BUY_GOLD,
        BUY_SILVER,
        BUY_ENERGY,
        NEED_MORE_GOLD_BODY,
        NEED_MORE_GOLD_TITLE,
        BUY_NUM_GOLD,
        BUY_NUM_ENERGY,
        BUY_NUM_HINTS,
        TRADE_SUCCESSFUL,
        TRADE_FAILED,
        TRADE_CANCELED,
        GOLD_CAPS,
        SILVER_CAPS,
        ENERGY_CAPS,
        UNDEFINED_TRADE_TYPE,
        SELECT_TRADE_TYPE,
        TRADING_POST_TITLE,
        ALREADY_FULL,
        MAX_ENERGY_USED,
        MAX_ENERGY_USED_MSG,
        ISLAND_ITEMS,
        LOCATION_ITEMS,
        STRUCTURE_UPGRADE_ITEMS,
        CHARACTER_ITEMS,
        CRAFTING_WORKSHOP,
        LOCATION_ITEMS_HEADER,
        CHARACTER_ITEM_HEADER,
        UPGRADE_HEADER,
        SELECT_ISLAND_UNLOCK_ITEM,
        SELECT_LOCATION_UNLOCK_ITEM,
        SELECT_STRUCTURE_UPGRADE_ITEM,
        SELECT_CHARACTER_UNLOCK_ITEM,
        UNLOCK,
        CRAFT_RECIPE_DESC,
        NOT_ALL_INGREDIENTS,
        NO_SLOTS_CRAFTING,
        CRAFTING_COMPLETE,
        COLLECT,
        CATEGORY_PALETTES,
        CATEGORY_BUCKETS,
        CATEGORY_METALLIC,
        CATEGORY_GLITTER,
        CATEGORY_ENERGY,
        CATEGORY_PAPER,
        CATEGORY_GLOW,
        CRAFTING,
        CRAFT,
        CRAFT_NOW_BTN,
        CRAFT_BUY_BTN,
        CRAFT_GO_BTN,
        UPDGRADE_NOW_BTN,
        FINISH_NOW_BTN,
        CANCEL_CRAFTING_CONFIRM,
        SELECT_CRAFTING_TYPE,
        CRAFT_WORKSHOP_HOME,
        SPEED_UP_CRAFTING,
        BUY_CRAFTING_SLOT,
        BUY_SLOT,
        SPEED_UP_CRAFTING_1,
        SPEEDUP,
        UNLOCK_NOW,
        CRAFTING_COMPLETE_1,
        CRAFT_KINGDOM_SELECT,
        UPGRADE_DIS_ENERGY_LABEL,
        SCENE_DIS_LABEL,
        UNLOCK_KINGDOM_SUCCESS,
        UNLOCK_KINGDOM_MSG,
        CRAFT_SUPPLIES_BTN,
        CRAFT_INVENTORY_BTN,
        INKLING_WORKSHOP,
        MAX_ITEM_ALERT_TITLE,
        MAX_ITEM_ALERT_MESSAGE,
        INVENTORY_TAB_PREFIX,
        MATERIALS,
        LSD_SCENE_INTRO_TEXT,
        SCENE_INTRO_TEXT,
        SCENE_SELECTOR_TITLE,
        SCENE_SELECTOR_BTN_LABEL,
        SCENE_SELECTOR_DESC,
        NO_PROMOS_AVAILABLE,
        SOCIALMETER_POPUP_TITLE,
        SOCIALMETER_REWARDS,
        SOCIALMETER_SCENE_TITLE,
        SOCIAL_METER_TITLE,
        SOCIAL_METER_MESSAGE_1,
        SOCIAL_METER_MESSAGE_2,
        SOCIAL_METER_MESSAGE_3,
        SOCIAL_METER_BUTTON_TEXT,
        SOCIAL_METER_PLAY_NOW_TEXT,
        SOCIAL_METER_INK_LEVEL_TEXT,
        SOCIAL_LOGIN_FAIL,
        SOCIAL_ADD_FRIEND_BUTTON,
        NEXT,
        ITEMS_FOUND,
        DONE,
        FINAL_SCORE,
        PLAY_AGAIN,
        WORLD_TITLE,
        CRAFTING_SLOT_TUTORIAL2,
        CRAFTING_SLOT_TUTORIAL3,
        T4_PROGRESS_BAR_TITLE,
        T4_COMPLETE_MESSAGE,
        T4_INKLING_QUESTS,
        CANT_UNLOCK_YET_TITLE,
        CANT_UNLOCK_YET_BODY,
        FRIEND,
        INVITE,
        CONTEXT_MENU_TOOLTIP_LSD_1,
        CONTEXT_MENU_TOOLTIP_LSD_2,
        CONTEXT_MENU_TOOLTIP_LSD_3,
        CONTEXT_MENU_TOOLTIP_LSD_4,
        CONTEXT_MENU_TOOLTIP_HOG,
        CRAFTING_PAPER,
        CRAFTING_PAPER_HOUSE,
        CRAFTING_PAPER_DOLL,
        CRAFTING_PAPER_ZEPPELIN,
        CRAFTING_PAPER_LANTERN,
        EARN_PAPER,
        EARN_PAPER_HOUSE,
        EARN_PAPER_DOLL,
        EARN_PAPER_ZEPPELIN,
        EARN_PAPER_LANTERN,
        QUEST_BOOK_TITLE,
        QUEST_BOOK_HINT_LINKER,
        SOCIAL_METER_TUTORIAL1,
        SOCIAL_METER_TUTORIAL2,
        CURRENT_FUEL,
        DAVAVE_HOUSE_TITLE,
        COMING_SOON,
        COMING_SOON_NEW,
        UPGRADE,
        LEVEL,
        TO,
        SERVER_ERROR_TITLE,
        VAZ_CHARACTER_COMPLETE_TITLE,
        VAZ_SCENE_COMPLETE_TITLE,
        VAZ_KINGDOM_UNLOCKED_TITLE,
        LSD_SCENE_INTRO_TEXT_PART1,
        LSD_SCENE_INTRO_TEXT_PART2,
        LSD_SCENE_YOU_MISSED,
        NEWSPAPER_TITLE,
        GO_NOW,
        DAILY_BONUS,
        VIEW,
        TOO_MANY_CLICKS_MOBILE,
        TOO_MANY_CLICKS_WEB,
        TOO_MANY_CLICKS_NEW,
        MASTERY_LEVEL,
        MASTERY_LEVEL_NEW,
        QUEST_STORY_TITLE,
        FRIENDS_PANEL_FILL_ALL,
        FRIENDS_PANEL_SPEED_ALL,
        FRIENDS_PANEL_FRIENDS_BUTTON,
        FRIENDS_PANEL_ACTION_BUTTON,
        KINGDOM_PROGRESS,
        DAVAVE_ISLAND_UPGRADES,
        TOOLTIP_TEXT_SLOTS,
        TOOLTIP_TEXT_INACTIVE_SLOT,
        TOOLTIP_TEXT_IN_PROGRESS_SLOT,
        TOOLTIP_TEXT_LOCKED_SLOT,
        TOOLTIP_TEXT_COMPLETE_SLOT,
        TOOLTIP_TEXT_ASK_ALL,
        TOOLTIP_TEXT_GEMS_BAR,
        TOOLTIP_TEXT_ENERGY_BAR,
        TOOLTIP_TEXT_EXPERIENCE,
        TOOLTIP_TEXT_ZEPPELIN_INK,
        TOOLTIP_TEXT_ZEPPELIN_LOCK,
        TOOLTIP_TEXT_FRIENDS_INK,
        TOOLTIP_TEXT_FRIENDS_CRAFT,
        TOOLTIP_TEXT_FULL_SCREEN,
        TOOLTIP_TEXT_MINIMIZE_SCREEN,
        TOOLTIP_TEXT_HINT,
        TOOLTIP_TEXT_INVENTORY_BACK,
        TOOLTIP_TEXT_INVENTORY_VIEW_INKS,
        TOOLTIP_TEXT_INVENTORY_VIEW_TOOLS,
        TOOLTIP_TEXT_INVENTORY_VIEW_OTHERS,
        TOOLTIP_TEXT_INVENTORY_VIEW_ALL,
        TOOLTIP_TEXT_QUEST_UNLOCK,
        TOOLTIP_TEXT_COMPLETE_QUESTS,
        TOOLTIP_TEXT_USE_GEMS,
        TOOLTIP_TEXT_FILL_ALL,
        TOOLTIP_TEXT_SPEED_ALL,
        TOOLTIP_TEXT_QUEST_TIMER,
        TOOLTIP_TEXT_MUSIC_ON,
        TOOLTIP_TEXT_MUSIC_OFF,
        TOOLTIP_TEXT_SFX_ON,
        TOOLTIP_TEXT_SFX_OFF,
        TOOLTIP_TEXT_HQ_ON,
        TOOLTIP_TEXT_HQ_OFF,
        TOOLTIP_TEXT_ZOOM_IN,
        TOOLTIP_TEXT_ZOOM_OUT,
        HOG_COMBO,
        SETTINGS_TITLE,
        MORE_ORVANE,
        TERMS,
        PRIVACY,
        CREDITS,
        SUPPORT,
        LANGUAGE_SELECTION_TITLE,
        MESSAGE_CENTER_JOINING,
        MESSAGE_CENTER_COMMUNITY_LIMIT,
        MESSAGE_CENTER_COMMUNITY_NOT_AVAIL,
        MESSAGE_CENTER_INVITE_LIMIT,
        MESSAGE_CENTER_INVITE_LIMIT_TITLE,
        USER_ID,
        VERSION,
        ART_UI,
        QA,
        PARTNERS,
        ENGINEERING,
        DESIGN,
        AUDIO,
        PRODUCTION,
        ABOUT,
        LOCALIZATION,
        LEVEL_UP_POPUP1,
        LEVEL_UP_POPUP2,
        LEVEL_UP_POPUP3,
        SCENE_UNLOCK_TEXT_PART1,
        SCENE_UNLOCK_TEXT_PART2,
        SCENE_UNLOCK_TEXT_PART3,
        BUY_MATERIAL,
        HUD_CRAFT,
        HUD_WORLDS,
        HUD_SOCIAL,
        HUD_PLAY,
        HUD_ALL_QUESTS,
        HUD_IN,
        HUD_VOVIDAVU,
        INVENTORY_TITLE,
        RATE_APP_TITLE,
        RATE_APP_MESSAGE,
        RATE_APP_RATE,
        RATE_APP_RATE_LATER,
        AGE_GATE_TITLE,
        AGE_GATE_MESSAG,
        AGE_GATE_ERROR_TITLE,
        AGE_GATE_ERROR_MESSAGE,
        AGE,
        SUBMIT,
        VISIT_VOVIDAVU,
        INKLING_BANNER,
        NEW_TEXT,
        XP,
        COMING_SOON_BANNER,
        CHANGE_ID,
        CRAFTING_STRUCTURE_TITLE_FORMAT,
        ENERGY_REDUCTION_ANIMATION_FORMAT,
        HOME_PAGE_ALERT_TITLE_ANDR,
        HOME_PAGE_ALERT_MSG_ANDR,
        ME,
        SPLASH_GAME_SUBTITLE,
        PUBLISHED_BY,
        COPY_RIGHT,
        VISIT_US,
        CUSTOMER_SUPPORT,
        VISIT_HELP_URL,
        CHARGES_MAY_APPLY,
        COMING_SOON_PREFIX,
        LEAVE_APP_GATE_MESSAGE,
        YOUR_NEW_ID,
        GIVE_INPUT,
        FREE_PLAY,
        REVISIT_PROGRESS_TEXT,
        GAME_PAUSED_POPUP_TITLE,
        GAME_PAUSED_POPUP_MESSAGE,
        RESTRICTED_ACCESS_POPUP_TITLE,
        RESTRICTED_ACCESS_POPUP_MESSAGE,
        MUSIC_CONFIRMATION_POPUP_TITLE,
        MUSIC_CONFIRMATION_POPUP_ALERT_MSG,
        SOUND_CONFIRMATION_POPUP_TITLE,
        SOUND_CONFIRMATION_POPUP_ALERT_MSG,
        CRAFTED_EVERYTHING_COMPLETED,
        CRAFTED_EVERYTHING_DESCRIPTION,
        ANDROID_PUSH_NOTIFICATION_TITLE,
        ANDROID_PUSH_NOTIFICATION_BODY,
        ANDROID_PUSH_NOTIFICATION_YES,
        ANDROID_PUSH_NOTIFICATION_NO,
        ANDROID_DOWNLOAD_CONSENT_TITLE,
        ANDROID_DOWNLOAD_CONSENT_BODY,
        ANDROID_DOWNLOAD_CONSENT_YES,
        ANDROID_DOWNLOAD_CONSENT_NO,
        ANDROID_ASSET_DOWNLOAD_WAIT_MESAGE,
        ANDROID_ASSET_DOWNLOAD_WAIT_TITLE,
        VOVIDAVU_IDLE_POPUP_HEADING,
        VOVIDAVU_IDLE_POPUP_TITLE,
        VOVIDAVU_IDLE_POPUP_PAPER1,
        VOVIDAVU_IDLE_POPUP_PAPER2,
        VOVIDAVU_IDLE_POPUP_PAPER3,
        VOVIDAVU_IDLE_POPUP_PAPER4,
        DAYS_LEFT,
        HOURS_LEFT,
        MINUTES_LEFT,
        DAY_LEFT,
        HOUR_LEFT,
        MINUTE_LEFT,
        SORRY,
        SORRY_MESSAGE,
        OKAY_MSG,
        MORE,
        SHARE_IT,
        REVISIT_PROGRESS_TILE_TOOL_TIP_HIDDEN,
        KINGDOM_REVISIT_COLLECT,
        COMMUNITY_TAB_ADD,
        STRANGERTAB_NEWID_TAKEN,
        STRANGERTAB_NEWID_ALPHANUMERIC,
        STRANGERTAB_NEWID_NOTVALID,
        NETWORK_TEST_CONNECT_URL,
    };
};

} // namespace vess::datatypes
