/*
 * Answers whether a scene's two tiles have been used and pays each tile's reward once per player.
 * The gateway's table sends both commands to Impl::theater, which wraps the call's context in a
 * host and runs theaterCall on it. That checks the scene against the rows loaded from world.json,
 * then reads or marks the flags in the player store. Refusals are thrown as TheaterRefusal and
 * reach the gateway as CallError.
 */
#include "TheaterCalls.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "GameServerImpl.h"
#include "PlayerStore.h"

namespace gameserver {

namespace {

constexpr int ERR_BAD_ARGUMENTS = 400;

using toolamf::Value;

// Gives the first argument back only when it names a loaded scene, so theaterCall may look the row
// up again without a null check.
std::string sceneKeyOf(const TheaterHost& host, const std::vector<Value>& args, const std::string& command) {
    if (args.empty() || !args[0].isString() || args[0].asString().empty())
        throw TheaterRefusal{ERR_BAD_ARGUMENTS, "bad arguments for " + command};
    const std::string key = args[0].asString();
    if (!host.theater().scene(key))
        throw TheaterRefusal{ERR_BAD_ARGUMENTS, "no theatre scene " + key};
    return key;
}

} // namespace

TheaterContent::TheaterContent(const std::filesystem::path& contentDir) {
    std::ifstream in(contentDir / "server/world.json");
    // A missing or malformed file leaves the map empty, and then each call is refused for an
    // unknown scene.
    if (!in)
        return;
    const auto world = nlohmann::json::parse(in, nullptr, false);
    if (!world.is_object() || !world.contains("t3Scenes") || !world["t3Scenes"].is_array())
        return;
    for (const auto& row : world["t3Scenes"]) {
        if (!row.is_object() || !row.contains("key") || !row["key"].is_string())
            continue;
        // A missing reward becomes an empty notation; of two rows with the same key the later one
        // wins.
        scenes_[row["key"].get<std::string>()] = {row.value("morebtn_rewards", std::string()),
                                                  row.value("sharebtn_rewards", std::string())};
    }
}

const TheaterSceneRow* TheaterContent::scene(const std::string& key) const {
    const auto found = scenes_.find(key);
    // The pointer leads into the map, which only the constructor fills, so it must not outlive
    // this object.
    return found == scenes_.end() ? nullptr : &found->second;
}

void theaterCall(TheaterHost& host, Value& payload, const std::string& command,
                 const std::vector<Value>& args) {
    const std::string key = sceneKeyOf(host, args, command);
    auto& store = host.store();
    const auto uid = host.userId();
    if (command == "feature.getT3SceneBtnsInfo") {
        Value entity = Value::object();
        entity.set("morebtnClicked", toolamf::B(store.theaterTileUsed(uid, key, "morebtn")));
        entity.set("sharebtnClicked", toolamf::B(store.theaterTileUsed(uid, key, "sharebtn")));
        payload.set("userT3SceneEntity", entity);
        return;
    }
    if (command != "feature.updateT3SceneBtnsInfo")
        throw TheaterRefusal{ERR_BAD_ARGUMENTS, "unknown theatre call " + command};
    // Only true is accepted, so this call cannot set a used tile back. Arguments past the third
    // are ignored.
    if (args.size() < 3 || !args[1].isString() || !args[2].isBool() || !args[2].asBool())
        throw TheaterRefusal{ERR_BAD_ARGUMENTS, "bad arguments for " + command};
    const std::string tile = args[1].asString();
    // Checked before the store is touched, so no other tile name is marked here.
    if (tile != "sharebtn" && tile != "morebtn")
        throw TheaterRefusal{ERR_BAD_ARGUMENTS, "no theatre tile " + tile};
    // The first use only pays: a repeated request (a second device, a retry) is told true and gets nothing.
    if (store.markTheaterTileUsed(uid, key, tile)) {
        const auto* row = host.theater().scene(key);
        host.grant(tile == "sharebtn" ? row->sharebtn_rewards : row->morebtn_rewards);
    }
    payload.set("updatedInfo", toolamf::B(true));
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addTheaterCalls(CallTable& table) {
    table.add({"feature.getT3SceneBtnsInfo", "feature.updateT3SceneBtnsInfo"},
              [](Call& c) { c.server.theater(c.ctx, c.payload, c.cmd, c.args); });
}

void GameServer::Impl::theater(CallContext& ctx, Value& payload, const std::string& cmd,
                               const std::vector<Value>& a) {
    Theater host(*this, ctx);
    try {
        theaterCall(host, payload, cmd, a);
    } catch (const TheaterRefusal& r) {
        throw CallError{r.code, r.message};
    }
}

} // namespace gameserver
