/*
 * Reads the step's texts into the highlight's settings and sends the start of the step to the
 * build hook that its highlight type names. The overlay which a hook stores in `highlightSprite`
 * reports taps through clickCallback and is taken down again in onReset.
 */
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightTypeEnum.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"

namespace vess::tutorial::tutorialActions::highlightActions::base {

// Parses the whole text or nothing. Blank text gives 0 and absent text NaN; " 0.5 " is trimmed and
// gives 0.5, while "0.5x" gives NaN.
double HighlightBaseAction::toNumber(const std::optional<std::string>& text) {
    if (!text) {
        return std::nan("");
    }
    std::size_t b = 0;
    std::size_t e = text->size();
    // The cast is needed because isspace is undefined for negative char values, which non-ASCII
    // bytes can be.
    while (b < e && std::isspace(static_cast<unsigned char>((*text)[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>((*text)[e - 1]))) {
        --e;
    }
    if (b == e) {
        return 0;
    }
    const std::string trimmed = text->substr(b, e - b);
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // strtod stops at the first character it cannot use, so the number counts only if the stop is
    // the end of the trimmed text.
    return end == trimmed.c_str() + trimmed.size() ? value : std::nan("");
}

// stepText reads `_stepsVO`, not the moved-from `step`, so the base class has to be built first,
// as C++ guarantees.
HighlightBaseAction::HighlightBaseAction(datatypes::StepsVO step)
    : TutorialBaseAction(std::move(step)), _highlightType(stepText("highlight_type")),
      _actionType(stepText("action_type").value_or(std::string())),
      _alpha(toNumber(stepText("highlight_alpha"))) {}

// Keeps a missing tag (nullopt) apart from one that is present but empty, a difference toNumber
// relies on.
std::optional<std::string> HighlightBaseAction::stepText(const std::string& tag) const {
    const auto it = _stepsVO.action_data.find(tag);
    if (it == _stepsVO.action_data.end()) {
        return std::nullopt;
    }
    return it->second;
}

void HighlightBaseAction::startStep() {
    createUI();
}

void HighlightBaseAction::createUI() {
    const std::string kind = _highlightType.value_or(std::string());
    if (kind == HighlightTypeEnum::RECTANGLE_CUT_SPRITE) {
        createRectangleCutSprite();
    } else if (kind == HighlightTypeEnum::FILTER) {
        createFilter();
    } else if (kind == HighlightTypeEnum::PARTICLE_EFFECT) {
        createParticleEffect();
    } else {
        // The default: a missing, empty or unknown type also ends up as a circle.
        createCircleCutSprite();
    }
}

void HighlightBaseAction::createParticleEffect() {
    platform::trace("HighlightBaseAction: \"" + _actionType +
                    "\" asks for a particle effect, which no highlight draws; the step ends");
    // Nothing is drawn that could be tapped, so the step has to end by itself.
    endStep();
}

std::function<void()> HighlightBaseAction::clickCallback() {
    // Holding the action weakly avoids a cycle, as the action owns the overlay that gets this
    // callback. shared_from_this needs an owning shared_ptr, so this cannot be called from a
    // constructor.
    std::weak_ptr<TutorialBaseAction> weak = shared_from_this();
    return [weak] {
        if (auto self = std::static_pointer_cast<HighlightBaseAction>(weak.lock())) {
            self->onUIClicked();
        }
    };
}

void HighlightBaseAction::onReset(platform::Event* event) {
    // Null when the step never built an overlay, as with the particle type.
    if (highlightSprite) {
        // Tap handling goes first, then the overlay itself, and the base reset runs last.
        highlightSprite->removeClickListener();
        // Taken off by any path, the overlay gives its input holds back.
        highlightSprite->removeFromLayer();
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions::base
