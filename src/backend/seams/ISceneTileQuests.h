#pragma once

#include <string>
#include <vector>

namespace platform {
class DisplayObjectContainer;
}

namespace backend::seams {

// What the quest subsystem's UI helper and flow controller do for the scene and upgrade tiles and
// the one-shot effects: the glow a quest asks for, the tier-4 theme picture, and holding the quest
// dialogues while an effect plays.
class ISceneTileQuests {
public:
    enum class Glow { None, Gold, Tutorial };

    virtual ~ISceneTileQuests() = default;
    // The glow of the quest chosen to glow in the current kingdom when one of its tasks of these
    // categories points at `key`.
    [[nodiscard]] virtual Glow getGlowFilter(const std::vector<std::string>& categories,
                                             const std::string& key) const = 0;
    // Shows the active tier-4 kingdom's theme picture in the child "inkHolder" of `container`.
    virtual void showT4QuestThemeIcon(platform::DisplayObjectContainer& container) = 0;
    // Each hold is released by one callNextFunction.
    virtual void holdQuestDialogues() = 0;
    virtual void callNextFunction() = 0;
};

} // namespace backend::seams
