/*
 * Gives the debug consoles two text commands: one opens a friend's island by user id, the other
 * reports the hub's figures. Registration pairs a name, a help text and an argument limit with a
 * function that turns the argument list into one answer line, and a shared printer sends that line
 * to the logger. Nothing is stored here; the state that is read and changed belongs to the island
 * managers.
 */
#include "vess/managers/islands/VisitCommands.h"

#include <charconv>
#include <functional>
#include <memory>

#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::islands {

namespace {

// A whole number from 1 that fits the record's user id; none otherwise.
std::optional<std::int32_t> userIdOf(const std::string& text) {
    std::int32_t id = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, id);
    // The parse must consume the whole text, so "12a" fails because it stops at the letter, and
    // "2147483648" fails as out of range for 32 bits. An empty text or a leading plus is a parse
    // error, while "0" and "-3" parse and are refused by the last test.
    if (error != std::errc() || at != end || id < 1) {
        return std::nullopt;
    }
    return id;
}

} // namespace

std::string VisitCommands::visit(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        return "usage: visit USER_ID [SNF_ID]";
    }
    const auto id = userIdOf(args[0]);
    if (!id) {
        return "visit: '" + args[0] + "' is no user id";
    }
    auto friendRecord = std::make_shared<backend::VO::VessUserServerInfoForNeighborsVO>();
    friendRecord->userId = *id;
    friendRecord->serverId = *id;
    // Without a network id the friend is named by the user id: "0" would show every building at
    // its top level.
    friendRecord->snfId = args.size() > 1 ? args[1] : args[0];
    // The record is given away here, so the answer is built from the arguments instead. A false
    // result means that no visit began.
    return FriendIslandManager::instance().switchToIslandView(std::move(friendRecord))
               ? "visit: visiting " + args[0]
               : "visit: not started (a transition is running)";
}

std::string VisitCommands::hubInfo() {
    const auto& visits = FriendIslandManager::instance();
    return "hub: badge " + std::to_string(DavaveIslandManager::instance().getDavaveIslandUpdateCount()) +
           ", visits " + std::to_string(visits.visitsShown()) + ", helps " +
           std::to_string(visits.helpsGiven());
}

void VisitCommands::registerCommands() {
    struct Command {
        const char* name;
        const char* docs;
        std::size_t maxArgs;
        std::function<std::string(const std::vector<std::string>&)> run;
    };
    const std::vector<Command> list = {
        {VISIT, "USER_ID [SNF_ID] - Visit a friend's hub.", 2,
         [](const std::vector<std::string>& a) { return visit(a); }},
        {HUB_INFO, "- The hub's badge, the friends' hubs visited and the helps given.", 0,
         [](const std::vector<std::string>&) { return hubInfo(); }},
    };
    for (const auto& command : list) {
        viz::VIZManager::instance().registerGameCommand(
            command.name, command.docs, command.maxArgs, command.run, [](const std::string& line) {
                r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<VisitCommands>(), line);
            });
    }
}

} // namespace vess::managers::islands
