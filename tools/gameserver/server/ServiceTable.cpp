/*
 * Builds the list of operations the client may call, with the flags that go with each, and answers
 * lookups by command name. The three string lists in the builder are the only source: one gives
 * the names and their order, the other two switch flags on for names they share with it. The table
 * is built on first use and then stays constant for the life of the process, so a lookup can hand
 * out pointers into it instead of copies.
 */
#include "ServiceTable.h"

namespace gameserver {

namespace {

// A name in either flag list takes effect only if the same spelling also stands in `names`; an
// entry found nowhere else is ignored without an error.
std::vector<ServiceMeta> build() {
    // Replies of these services are signed: their payloads are plain data (no typed records), so
    // the client's JSON round trip of a signed payload loses nothing.
    const std::vector<std::string> signedServices = {"level.update", "inventory.addItem",
                                                     "appRequest.getRequestExcludeIds"};
    // Calls that spend gold or start something the player waits for.
    const std::vector<std::string> blockers = {"scene.start",
                                               "scene.startSocial",
                                               "scene.startSocialWithRealCash",
                                               "structure.upgrade",
                                               "structure.upgradeWithRealCash",
                                               "island.unlock",
                                               "island.unlockWithRealCash",
                                               "crafting.startCraftWithGold",
                                               "crafting.speedupAndCollect",
                                               "trading.makeTradeWithGold"};
    // The order here is the order of the finished table. A duplicate would yield two entries, of
    // which a lookup by name returns the first.
    const std::vector<std::string> names = {
        "user.getP0Data",
        "user.getP1Data",
        "user.getP2Data",
        "user.setMusic",
        "user.setQuality",
        "user.setSound",
        "user.setLocale",
        "user.getUserStats",
        "user.addSocialNetwork",
        "user.removeSocialNetwork",
        "user.chooseSocialNetwork",
        "user.chooseOtherSocialNetwork",
        "user.markTutorial",
        "user.updateTimeZoneOffSet",
        "user.changePlayId",
        "user.redeemDailyBonus",
        "user.publishGraphAction",
        "davaveIsland.getDetails",
        "davaveIsland.getFriendDetails",
        "error.logClientError",
        "structure.upgrade",
        "structure.upgradeWithRealCash",
        "structure.upgradeSpecialStructure",
        "cheats.cheatChangeXP",
        "cheats.addHardCash",
        "cheats.giveMoney",
        "cheats.giveEnergy",
        "cheats.cheatTest",
        "cheats.triggerQuest",
        "cheats.upgradeStructure",
        "cheats.skipQuest",
        "cheats.upgradeKingdomLocations",
        "cheats.setDailyBonus",
        "quest.redeemMultipleMacroQuests",
        "quest.skipQuest",
        "quest.registerQuestCategoryForUpdate",
        "achievement.registerAchievementCategoryForUpdate",
        "inventory.getInventory",
        "inventory.addItem",
        "inventory.removeItem",
        "inventory.addMultipleItems",
        "scene.start",
        "scene.startSocial",
        "scene.startSocialWithRealCash",
        "scene.finish",
        "scene.finishSocial",
        "scene.abort",
        "scene.unlock",
        "crafting.startCraft",
        "crafting.startCraftWithGold",
        "crafting.collectCraft",
        "crafting.cancelCraft",
        "crafting.purchaseSlot",
        "crafting.speedupAndCollect",
        "island.unlock",
        "island.unlockWithRealCash",
        "level.update",
        "trading.makeTrade",
        "trading.makeTradeWithGold",
        "friends.getFriendsDetails",
        "friends.addByPlayId",
        "friends.fetchHelpStatus",
        "appRequest.sendRequestToPlayIds",
        "appRequest.getRandomCommunityUsers",
        "appRequest.sendRequest",
        "appRequest.getAllPendingRequests",
        "appRequest.processRequest",
        "appRequest.getRequestExcludeIds",
        "socialHelp.helpMeter",
        "socialHelp.helpCraft",
        "socialHelp.resetMeterHelpers",
        "socialHelp.resetCraftHelpers",
        "socialHelp.rewardMeter",
        "pushnotifications.registerToken",
        "feature.getT3SceneBtnsInfo",
        "feature.updateT3SceneBtnsInfo",
    };
    // Exact, case-sensitive match by linear scan; the lists are short and scanned only while the
    // table is built.
    auto in = [](const std::vector<std::string>& list, const std::string& n) {
        for (const auto& s : list)
            if (s == n)
                return true;
        return false;
    };
    std::vector<ServiceMeta> out;
    for (const auto& n : names) {
        // `serviceOncePerSession` and `isCritical` are not assigned below, so they keep their
        // default of false for every entry.
        ServiceMeta m;
        m.serviceName = n;
        m.hashData = in(signedServices, n);
        // The whole name has to match: "trading.makeTradeWithGold" gets the flag, while
        // "trading.makeTrade" does not.
        m.showBlocker = in(blockers, n);
        // Error reports must still reach the server after the session was asked to refresh.
        m.alwaysProcess = n == "error.logClientError";
        out.push_back(m);
    }
    return out;
}

} // namespace

const std::vector<ServiceMeta>& serviceTable() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. Later calls return the same vector.
    static const std::vector<ServiceMeta> table = build();
    return table;
}

// The pointer refers to an element of the constant table, so callers don't own it and must not
// delete it.
const ServiceMeta* findService(const std::string& command) {
    for (const auto& m : serviceTable())
        if (m.serviceName == command)
            return &m;
    // An unknown or empty command ends here, so callers have to check for null before reading any
    // flag.
    return nullptr;
}

} // namespace gameserver
