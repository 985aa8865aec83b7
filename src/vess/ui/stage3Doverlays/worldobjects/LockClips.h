#pragma once

#include <memory>
#include <string>

namespace assets::data {
class AssetClip;
class AssetObject;
} // namespace assets::data

namespace vess::ui::stage3Doverlays::worldobjects {

// What both locks do with their clip: find it in the symbol, play a labelled stretch, and log the
// hint that finds no clip the way the debug overlay lists it.
class LockClips {
public:
    LockClips() = delete;

    static constexpr const char* UNLOCK = "unlock";
    static constexpr const char* LAUGH = "laugh";
    static constexpr const char* SHAKE = "shake";
    static constexpr const char* OPEN_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_LockOpenSmokeClear.mp3";

    // The symbol's root when it is animated, else its first animated child; null for neither.
    [[nodiscard]] static std::shared_ptr<assets::data::AssetClip>
    clipOf(const std::shared_ptr<assets::data::AssetObject>& root);
    // The logged text of a hint without its clip: "rootObj" or "amc", then "is null".
    [[nodiscard]] static std::string missingClipText(bool symbolArrived);
    static void logMissingClip(bool symbolArrived);
    static void playOpenSound();
};

} // namespace vess::ui::stage3Doverlays::worldobjects
