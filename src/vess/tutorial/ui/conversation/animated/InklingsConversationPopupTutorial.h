#pragma once

#include <cstdint>
#include <memory>

#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"

namespace vess::ui::stage3DEffects {
class InklingIntroEffect;
} // namespace vess::ui::stage3DEffects

namespace vess::tutorial::ui::conversation::animated {

// The tutorial conversation with the ink characters' entrance beside the dialog box. The class holds
// one effect at a time, made ahead by the preload step or by the first such conversation that finds
// none; the conversation that shows it lets it exit at its close, and the next one loads a new one.
//
// Its first line waits for the effect's art, asked again every 100 ms. Art that has not come after
// 10 s is given up (logged): the conversation shows without the entrance. A conversation without a
// "_" speaker has no GPU view to put the effect in: it shows without it too (logged).
class InklingsConversationPopupTutorial : public TutorialAnimatedConversationPopup {
public:
    static constexpr double RETRY_MS = 100;
    static constexpr double GIVE_UP_MS = 10000;
    // Above the view's bottom child (its gradient), below the rest.
    static constexpr int EFFECT_CHILD_INDEX = 1;

    InklingsConversationPopupTutorial(const std::shared_ptr<vess::ui::popups::VessPopup>& proxyPopup,
                                      MacroQuest macroQuestVO, std::function<void()> onCloseCallback,
                                      bool isIntro, std::vector<std::string> category,
                                      datatypes::StepsVO stepsVO);
    ~InklingsConversationPopupTutorial() override;

    // A new effect, which starts loading its art, becomes the class's (an earlier one is dropped).
    static void startloadingInklingAnimation();
    [[nodiscard]] static const std::shared_ptr<vess::ui::stage3DEffects::InklingIntroEffect>& effect();
    // Makes an effect made elsewhere the class's, as a preload would (an earlier one is dropped).
    static void adoptEffect(std::shared_ptr<vess::ui::stage3DEffects::InklingIntroEffect> effect);
    // Forgets the class's effect without showing it (a soft restart).
    static void dropEffect();

    void showView() override;
    void closeThisPopup(platform::Event* event = nullptr) override;

    // The effect this conversation put into its view; null before, or when it shows none.
    [[nodiscard]] const std::shared_ptr<vess::ui::stage3DEffects::InklingIntroEffect>& shownEffect() const {
        return shownEffect_;
    }
    [[nodiscard]] bool gaveUpOnEffect() const { return gaveUp_; }

private:
    void showWithoutEffect(const char* why);

    std::shared_ptr<vess::ui::stage3DEffects::InklingIntroEffect> shownEffect_;
    std::uint64_t retry_ = 0;
    double waitedMs_ = 0;
    bool gaveUp_ = false;
};

} // namespace vess::tutorial::ui::conversation::animated
