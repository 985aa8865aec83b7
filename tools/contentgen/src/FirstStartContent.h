#pragma once
// What a new player's first start plays in the generated world: the tutorial's own hidden-object
// scene, the first part of the new-user flow over it, the early scenes whose first plays drop fixed
// inks, and the art and sounds those steps show (FirstStartContent.cpp).

#include <string>

namespace contentgen {

// The tutorial scene (the rule tutorial/"tutorial_scene"): three objects to find and one of
// difficulty "never", with an intro and a completion sound.
inline constexpr const char* TUTORIAL_SCENE = "qel_tutorial_scene";
inline constexpr const char* TUTORIAL_SCENE_INTRO_SFX = "BV_SFX_Tutorial_Intro";
inline constexpr const char* TUTORIAL_SCENE_COMPLETE_SFX = "BV_SFX_Tutorial_Complete";

// The steps of "nuf_part_1", each a <step> element (docs/tutorial-definitions.md lists them).
[[nodiscard]] std::string nufPartOneStepsXml();

} // namespace contentgen
