/*
 * Holds the table of operation texts twice over: as named constants for senders, and as the array
 * ALL for code that walks the whole table. A new operation needs both a constant and an entry in
 * ALL, with the array size raised to match. An entry beyond the size does not compile, while a
 * size larger than the list leaves empty views at the end. The constants must stand before ALL,
 * since its initialiser can only use names already declared.
 */
#pragma once

#include <array>
#include <string_view>

namespace backend {

// The game's server operations, each a "service.method" text passed to VessDataManager::send. The
// constant names carry no behaviour; senders use the texts.
struct ServiceEnum {
    // user
    static constexpr const char* USER_P0_CALL = "user.getP0Data";
    static constexpr const char* USER_P1_CALL = "user.getP1Data";
    static constexpr const char* USER_P2_CALL = "user.getP2Data";
    static constexpr const char* SET_MUSIC = "user.setMusic";
    // The method is plain setQuality, so the constant's HIGH does not appear in the text that is
    // sent.
    static constexpr const char* SET_HIGH_QUALITY = "user.setQuality";
    static constexpr const char* SET_SOUND = "user.setSound";
    static constexpr const char* SET_LOCALE = "user.setLocale";
    static constexpr const char* USER_GET_STATS = "user.getUserStats";
    static constexpr const char* ADD_SOCIAL_NETWORK = "user.addSocialNetwork";
    static constexpr const char* REMOVE_SOCIAL_NETWORK = "user.removeSocialNetwork";
    // The constants speak of game accounts, the texts of social networks. This call and the next
    // differ only by "Other" in the method name, so take care not to swap them.
    static constexpr const char* CHOOSE_GAME_ACCOUNT = "user.chooseSocialNetwork";
    static constexpr const char* CHOOSE_OTHER_GAME_ACCOUNT = "user.chooseOtherSocialNetwork";
    // The text says markTutorial, so a search for this operation by its constant's words will not
    // find it in a record of calls.
    static constexpr const char* TUTORIAL_STATE = "user.markTutorial";
    // The text has a capital S in "OffSet". It is sent as written, so the spelling must not be
    // brought into line with other names.
    static constexpr const char* UPDATE_TIMEZONEOFFSET = "user.updateTimeZoneOffSet";
    static constexpr const char* CHANGE_PLAY_ID = "user.changePlayId";
    static constexpr const char* REDEEM_DAILY_BONUS = "user.redeemDailyBonus";
    static constexpr const char* PUBLISH_GRAPH_ACTION = "user.publishGraphAction";
    // davaveIsland (the hub island)
    static constexpr const char* GET_DETAILS = "davaveIsland.getDetails";
    // The constant begins with USER, yet the operation belongs to the davaveIsland service, like
    // GET_DETAILS above it.
    static constexpr const char* USER_GET_FRIENDS_ISLAND = "davaveIsland.getFriendDetails";
    // error
    static constexpr const char* CLIENT_ERROR_REPORT = "error.logClientError";
    // structure
    static constexpr const char* STRUCTURE_UPGRADE = "structure.upgrade";
    // The instant upgrade is the one whose text names real cash. The plain upgrade and this one
    // share the structure service, so only the method part tells them apart.
    static constexpr const char* STRUCTURE_INSTANT_UPGRADE = "structure.upgradeWithRealCash";
    static constexpr const char* STRUCTURE_SPECIAL_UPGRADE = "structure.upgradeSpecialStructure";
    // cheats
    static constexpr const char* CHEAT_CHANGE_XP = "cheats.cheatChangeXP";
    // The texts use other words for the currencies than the constants: gold is "hardCash" here and
    // "realCash" in UNLOCK_ISLAND_WITH_GOLD, and silver is "money" in the next line.
    static constexpr const char* CHEAT_ADD_GOLD = "cheats.addHardCash";
    static constexpr const char* CHEAT_ADD_SILVER = "cheats.giveMoney";
    static constexpr const char* CHEAT_ADD_ENERGY = "cheats.giveEnergy";
    static constexpr const char* CHEAT_TEST = "cheats.cheatTest";
    static constexpr const char* CHEAT_TRIGGER_QUEST = "cheats.triggerQuest";
    // The word order differs from the regular call: cheats.upgradeStructure here,
    // structure.upgrade there.
    static constexpr const char* CHEAT_STRUCTURE_UPGRADE = "cheats.upgradeStructure";
    // The method name is the same as in SKIP_QUEST; only the service before the dot separates the
    // two, so the whole text must be compared, not just the method.
    static constexpr const char* CHEAT_SKIP_QUEST = "cheats.skipQuest";
    static constexpr const char* CHEAT_UPGRADE_KINGDOM_LOCATIONS = "cheats.upgradeKingdomLocations";
    static constexpr const char* CHEAT_SET_DAILY_BONUS = "cheats.setDailyBonus";
    // quest and achievement
    static constexpr const char* REDEEM_QUESTS = "quest.redeemMultipleMacroQuests";
    static constexpr const char* SKIP_QUEST = "quest.skipQuest";
    // Quests and achievements register for updates through separate services, each with its own
    // method name, so this call does not stand in for the achievement one below.
    static constexpr const char* REGISTER_QUEST_UPDATE = "quest.registerQuestCategoryForUpdate";
    static constexpr const char* REGISTER_ACHIEVEMENT_UPDATE =
        "achievement.registerAchievementCategoryForUpdate";
    // inventory
    static constexpr const char* USER_GET_COMPLETE_INVENTORY = "inventory.getInventory";
    static constexpr const char* ADD_INVENTORY_ITEM = "inventory.addItem";
    // ALL refers to the constant by this exact spelling, so a rename has to change both places.
    static constexpr const char* REMOVE_INVERTORY_ITEM = "inventory.removeItem";
    // A separate operation from inventory.addItem, not the same one with a longer argument list.
    static constexpr const char* ADD_MULTIPLE_INVENTORY_ITEM = "inventory.addMultipleItems";
    // scene
    static constexpr const char* START_SCENE = "scene.start";
    static constexpr const char* START_SCENE_SOCIAL = "scene.startSocial";
    // The only scene start whose text names a payment; the two starts above it have no such part.
    static constexpr const char* START_SCENE_SOCIAL_WITH_CASH = "scene.startSocialWithRealCash";
    // The constants say END while the texts say finish. Aborting is an operation of its own below,
    // not a variant of finishing.
    static constexpr const char* END_SCENE = "scene.finish";
    static constexpr const char* END_SCENE_SOCIAL = "scene.finishSocial";
    static constexpr const char* ABORT_SCENE = "scene.abort";
    static constexpr const char* UNLOCK_SCENE = "scene.unlock";
    // crafting
    static constexpr const char* CRAFT_START = "crafting.startCraft";
    // Here the text says "Gold", as it does for trading, whereas islands, scenes and structures
    // say "RealCash". The wording cannot be derived from the constant, so copy it from this table.
    static constexpr const char* CRAFT_START_WITH_GOLD = "crafting.startCraftWithGold";
    static constexpr const char* CRAFT_COLLECT = "crafting.collectCraft";
    static constexpr const char* CRAFT_CANCEL = "crafting.cancelCraft";
    static constexpr const char* CRAFT_BUY_SLOT = "crafting.purchaseSlot";
    // One operation covers both steps, so it is distinct from CRAFT_COLLECT, which only names the
    // collecting.
    static constexpr const char* CRAFT_SPEED_UP_AND_COLLECT = "crafting.speedupAndCollect";
    // island and level
    static constexpr const char* UNLOCK_ISLAND = "island.unlock";
    static constexpr const char* UNLOCK_ISLAND_WITH_GOLD = "island.unlockWithRealCash";
    // The service is "level", although the constant sits with the island calls.
    static constexpr const char* LEVEL_UPDATE = "level.update";
    // trading
    static constexpr const char* MAKE_TRADE = "trading.makeTrade";
    static constexpr const char* MAKE_TRADE_WITH_GOLD = "trading.makeTradeWithGold";
    // friends and appRequest
    static constexpr const char* GET_FRIENDS_DETAILS = "friends.getFriendsDetails";
    static constexpr const char* ADD_FRIENDS_BY_PLAYID = "friends.addByPlayId";
    // The method starts with "fetch", unlike the "get" of the constant and of GET_FRIENDS_DETAILS.
    static constexpr const char* GET_FRIEND_HELP_STATUS = "friends.fetchHelpStatus";
    // From here to GET_EXCLUDE_IDS the service is appRequest, no longer friends. This call and
    // SEND_REQUEST are two different operations, told apart by the "ToPlayIds" ending.
    static constexpr const char* SEND_REQUEST_TO_PLAYIDS = "appRequest.sendRequestToPlayIds";
    static constexpr const char* GET_RANDOM_USERS = "appRequest.getRandomCommunityUsers";
    static constexpr const char* SEND_REQUEST = "appRequest.sendRequest";
    static constexpr const char* GET_REQUESTS = "appRequest.getAllPendingRequests";
    static constexpr const char* PROCESS_REQUESTS = "appRequest.processRequest";
    static constexpr const char* GET_EXCLUDE_IDS = "appRequest.getRequestExcludeIds";
    // socialHelp
    static constexpr const char* HELP_SOCIAL_METER = "socialHelp.helpMeter";
    // The craft texts leave out the word "Meter" that their constants carry: helpCraft here and
    // resetCraftHelpers below. In the texts, "Meter" belongs to the social calls.
    static constexpr const char* HELP_CRAFT_METER = "socialHelp.helpCraft";
    static constexpr const char* RESET_SOCIAL_METER_HELPERS = "socialHelp.resetMeterHelpers";
    static constexpr const char* RESET_CRAFT_METER_HELPERS = "socialHelp.resetCraftHelpers";
    // The text is rewardMeter, so neither "get" nor "social" from the constant appears in the
    // method name.
    static constexpr const char* GET_SOCIAL_REWARDS = "socialHelp.rewardMeter";
    // pushnotifications and feature
    static constexpr const char* REGISTER_DEVICE_TOKEN = "pushnotifications.registerToken";
    static constexpr const char* T3_SCENE_BTNS_INFO = "feature.getT3SceneBtnsInfo";
    // Reads and updates use the same method ending, "T3SceneBtnsInfo", while this constant has the
    // singular BTN. It is also the last entry of ALL, so an operation added after it goes to the
    // end of both lists.
    static constexpr const char* UPDATE_T3_SCENE_BTN_INFO = "feature.updateT3SceneBtnsInfo";

    // Every call above, in the order of this table (the character craft reuses CRAFT_START).
    static constexpr std::array<std::string_view, 76> ALL = {
        USER_P0_CALL,
        USER_P1_CALL,
        USER_P2_CALL,
        SET_MUSIC,
        SET_HIGH_QUALITY,
        SET_SOUND,
        SET_LOCALE,
        USER_GET_STATS,
        ADD_SOCIAL_NETWORK,
        REMOVE_SOCIAL_NETWORK,
        CHOOSE_GAME_ACCOUNT,
        CHOOSE_OTHER_GAME_ACCOUNT,
        TUTORIAL_STATE,
        UPDATE_TIMEZONEOFFSET,
        CHANGE_PLAY_ID,
        REDEEM_DAILY_BONUS,
        PUBLISH_GRAPH_ACTION,
        GET_DETAILS,
        USER_GET_FRIENDS_ISLAND,
        CLIENT_ERROR_REPORT,
        STRUCTURE_UPGRADE,
        STRUCTURE_INSTANT_UPGRADE,
        STRUCTURE_SPECIAL_UPGRADE,
        CHEAT_CHANGE_XP,
        CHEAT_ADD_GOLD,
        CHEAT_ADD_SILVER,
        CHEAT_ADD_ENERGY,
        CHEAT_TEST,
        CHEAT_TRIGGER_QUEST,
        CHEAT_STRUCTURE_UPGRADE,
        CHEAT_SKIP_QUEST,
        CHEAT_UPGRADE_KINGDOM_LOCATIONS,
        CHEAT_SET_DAILY_BONUS,
        REDEEM_QUESTS,
        SKIP_QUEST,
        REGISTER_QUEST_UPDATE,
        REGISTER_ACHIEVEMENT_UPDATE,
        USER_GET_COMPLETE_INVENTORY,
        ADD_INVENTORY_ITEM,
        REMOVE_INVERTORY_ITEM,
        ADD_MULTIPLE_INVENTORY_ITEM,
        START_SCENE,
        START_SCENE_SOCIAL,
        START_SCENE_SOCIAL_WITH_CASH,
        END_SCENE,
        END_SCENE_SOCIAL,
        ABORT_SCENE,
        UNLOCK_SCENE,
        CRAFT_START,
        CRAFT_START_WITH_GOLD,
        CRAFT_COLLECT,
        CRAFT_CANCEL,
        CRAFT_BUY_SLOT,
        CRAFT_SPEED_UP_AND_COLLECT,
        UNLOCK_ISLAND,
        UNLOCK_ISLAND_WITH_GOLD,
        LEVEL_UPDATE,
        MAKE_TRADE,
        MAKE_TRADE_WITH_GOLD,
        GET_FRIENDS_DETAILS,
        ADD_FRIENDS_BY_PLAYID,
        GET_FRIEND_HELP_STATUS,
        SEND_REQUEST_TO_PLAYIDS,
        GET_RANDOM_USERS,
        SEND_REQUEST,
        GET_REQUESTS,
        PROCESS_REQUESTS,
        GET_EXCLUDE_IDS,
        HELP_SOCIAL_METER,
        HELP_CRAFT_METER,
        RESET_SOCIAL_METER_HELPERS,
        RESET_CRAFT_METER_HELPERS,
        GET_SOCIAL_REWARDS,
        REGISTER_DEVICE_TOKEN,
        T3_SCENE_BTNS_INFO,
        UPDATE_T3_SCENE_BTN_INFO,
    };
};

} // namespace backend
