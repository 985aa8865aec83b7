#pragma once
// The local server's theatre tiles: "feature.getT3SceneBtnsInfo" and "feature.updateT3SceneBtnsInfo",
// the share and more tiles' used flags of each timed scene, kept per player, and the reward of a
// tile's first use, from the rows the generator wrote into server/world.json ("t3Scenes").

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"

namespace gameserver {

class PlayerStore;

struct TheaterRefusal {
    int code;
    std::string message;
};

struct TheaterSceneRow {
    std::string morebtn_rewards;  // item notation
    std::string sharebtn_rewards; // item notation
};

class TheaterContent {
public:
    explicit TheaterContent(const std::filesystem::path& contentDir);
    [[nodiscard]] const TheaterSceneRow* scene(const std::string& key) const;

private:
    std::map<std::string, TheaterSceneRow> scenes_;
};

// What the calls may touch, handed in by the gateway.
class TheaterHost {
public:
    virtual ~TheaterHost() = default;
    [[nodiscard]] virtual std::int64_t userId() const = 0;
    [[nodiscard]] virtual PlayerStore& store() = 0;
    [[nodiscard]] virtual const TheaterContent& theater() const = 0;
    // Grants the notation to the player and puts the changed stats and items into the batch.
    virtual void grant(const std::string& notation) = 0;
};

// "feature.getT3SceneBtnsInfo" (key) → `userT3SceneEntity` {`morebtnClicked`, `sharebtnClicked`};
// "feature.updateT3SceneBtnsInfo" (key, "sharebtn" or "morebtn", true) → `updatedInfo` true, the
// tile's reward granted on its first use only. Throws TheaterRefusal for an unknown scene or tile.
void theaterCall(TheaterHost& host, toolamf::Value& payload, const std::string& command,
                 const std::vector<toolamf::Value>& args);

} // namespace gameserver
