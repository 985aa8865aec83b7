#pragma once

#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class SceneVO;
}

namespace backend::seams {

// The active tier-4 kingdom, as its manager holds it: its scenes (tiles compare them by identity),
// its island, its quest description and its theme picture. Until the tier-4 kingdoms are built no
// tier-4 sequence runs: the island is "" and the quest description has nothing to open.
class IT4Scenes {
public:
    virtual ~IT4Scenes() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<VO::SceneVO>> getT4Scenes() const = 0;
    // The tier-4 island whose quest sequence is active; "" for none.
    [[nodiscard]] virtual std::string activeT4IslandKey() const { return {}; }
    // Opens the tier-4 kingdom's own description popup on the macro quest (its tiled chain).
    virtual void showT4QuestDescription(const std::string& macroQuestKey) {
        static_cast<void>(macroQuestKey);
    }
    // The theme picture of the active tier-4 island, which its scene and craft tiles carry.
    [[nodiscard]] virtual std::string themeURL() const {
        return "$CATALOG$/img/themes/$SCALE$/" + activeT4IslandKey() + ".jxr";
    }
};

} // namespace backend::seams
