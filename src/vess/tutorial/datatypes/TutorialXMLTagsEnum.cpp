/*
 * Decides which child tags a tutorial step may carry; TutorialXmlParser asks for each child and
 * throws at the first one refused.
 */
#include "vess/tutorial/datatypes/TutorialXMLTagsEnum.h"

#include <algorithm>
#include <array>

namespace vess::tutorial::datatypes {

bool TutorialXMLTagsEnum::isValidTag(std::string_view tag) {
    using T = TutorialXMLTagsEnum;
    // The size must equal the number of entries: a larger one would fill the rest with empty views
    // and make the empty tag valid, and a smaller one does not compile.
    static constexpr std::array<std::string_view, 34> VALID = {
        T::ENTITY_TYPE,
        T::ENTITY_NAME,
        T::SIMULATE_CLICK,
        T::CHARACTER_NAME,
        T::DIALOGUE,
        T::DIALOGUE1,
        T::INKLINGS_INTRO,
        T::MOVIECLIP_NAME,
        T::ASSET_NAME,
        T::HUD_BUTTON,
        T::ACTION_TYPE,
        T::HIGHLIGHT_TYPE,
        T::HIGHLIGHT_ALPHA,
        T::ARROW,
        T::MACROQUEST,
        T::TYPE,
        T::NAME,
        T::SCENENAME,
        T::TIME,
        T::TOGGLE,
        T::ENABLE,
        T::VISIBLE,
        T::DEVICE,
        T::HIGHLIGHT_SPECIAL_OBJECT,
        T::HIGHLIGHT_CRAFTING_ITEM,
        T::VIDEO_NAME,
        T::ITEM,
        T::STEP_LABEL,
        T::FLAG,
        T::BUILDING_NAME,
        T::OVER_UI,
        T::CRAFT_TYPE,
        T::PADDING,
        T::TAB_NAME,
    };
    // Compares whole texts, case included.
    return std::find(VALID.begin(), VALID.end(), tag) != VALID.end();
}

} // namespace vess::tutorial::datatypes
