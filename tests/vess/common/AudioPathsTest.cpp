/*
 * Pins the catalogue paths of the sounds as exact strings, both those built from a key and the
 * constants whose file name cannot be told from the constant's own name.
 */
#include "vess/common/AudioPaths.h"

#include <string>

#include <gtest/gtest.h>

namespace vess::common {
namespace {

// The key goes in bare, without folder or extension, and $CATALOG$ stays in the result as literal
// text.
TEST(AudioPaths, BuildersPutTheKeyInItsFolderWithTheMacroUnexpanded) {
    EXPECT_EQ(AudioPaths::getAmbiencePathByKey("AMB_Forest"), "$CATALOG$/sounds/Ambience/AMB_Forest.mp3");
    EXPECT_EQ(AudioPaths::getMusicPathByKey("MUS_Island_2"), "$CATALOG$/sounds/Music/MUS_Island_2.mp3");
    EXPECT_EQ(AudioPaths::getSFXPathByKey("SFX_Intro"), "$CATALOG$/sounds/SFX/SFX_Intro.mp3");
}

// The names whose files do not follow them.
TEST(AudioPaths, FileNamesThatDepartFromTheirConstants) {
    // The cloud transitions are crossed: the IN constant holds the _out file and the OUT constant
    // the _in file, so matching them up by name would swap the two sounds.
    const std::pair<std::string, std::string> cases[] = {
        {AudioPaths::BV_UI_CLOUD_TRANSITION_IN, "UI/BV_UI_CloudTransition_out.mp3"},
        {AudioPaths::BV_UI_CLOUD_TRANSITION_OUT, "UI/BV_UI_CloudTransition_in.mp3"},
        {AudioPaths::BV_UI_CRAFTING_ANIMATION_START, "UI/BV_UI_Crafting_AnimationBegin.mp3"},
        {AudioPaths::BV_SFX_CRAFT_OLIVE_1, "SFX/BV_SFX_Craft_Olive_01.mp3"},
        {AudioPaths::BV_SFX_CRAFT_RUSTY_4, "SFX/BV_SFX_Craft_Rusty_04.mp3"},
        {AudioPaths::BV_SFX_INKLING_CHATTER, "SFX/BV_SFX_InklingChatter_01.mp3"},
        {AudioPaths::BV_SFX_SCENE_UNLOCK, "SFX/BV_SFX_UnlockHOGScene.mp3"},
        {AudioPaths::BV_SFX_LOCK_OPEN_AND_SMOKE_CLEAR, "SFX/BV_SFX_LockOpenSmokeClear.mp3"},
    };
    for (const auto& [path, file] : cases) {
        EXPECT_EQ(path, "$CATALOG$/sounds/" + file);
    }
}

} // namespace
} // namespace vess::common
