#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/base/BaseIconImage.h"

namespace vess::quests::ui::icons {

// The picture of a quest icon: the macro quest's own icon or, for a kingdom without a quest, the
// kingdom's quest-book picture; the macro quest wins when both keys are given. A picture that
// fails is replaced once by the default picture of the rule quest/default_icon; when that fails
// too the widget shows empty and `onError` runs.
class QuestIconImage : public vess::ui::BaseIconImage {
public:
    using OnComplete = std::function<void(const std::shared_ptr<platform::Bitmap>&)>;

    // Throws ArgumentError when neither key is given (empty): a programming error.
    QuestIconImage(ConstructionKey key, std::string macroQuestTypeKey, std::string islandKey,
                   OnComplete onComplete = nullptr, std::function<void()> onError = nullptr);

    [[nodiscard]] const std::string& macroQuestKey() const { return macroQuestKey_; }
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }

    void loadMacroQuestImage(const std::string& macroQuestKey);
    void loadIslandImage(const std::string& islandKey);
    // Whether the default picture was asked for, after the own one failed.
    [[nodiscard]] bool showsDefault() const { return triedDefault_; }

protected:
    void loadImage() override;
    void onIconError() override;
    // The own picture failed and the default is on its way.
    virtual void onFallback() {}

private:
    std::string macroQuestKey_;
    std::string islandKey_;
    bool triedDefault_ = false;
};

} // namespace vess::quests::ui::icons
