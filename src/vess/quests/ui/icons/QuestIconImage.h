#pragma once

#include <string>

#include "vess/ui/base/BaseIconImage.h"

namespace vess::quests::ui::icons {

// The picture of a quest icon until the quest task screens bring its own: a round plate, with the
// macro quest's picture over it (or, for an island without quest, the kingdom's quest-book
// picture). The plate keeps the icon its size when the picture is missing or fails.
class QuestIconImage : public vess::ui::BaseIconImage {
public:
    static constexpr double SIZE = 84;

    QuestIconImage(ConstructionKey key, std::string macroQuestKey, std::string islandKey);

    [[nodiscard]] const std::string& macroQuestKey() const { return macroQuestKey_; }
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }

protected:
    void addAssetsRequired() override;
    void loadImage() override;
    void onIconLoaded(const std::shared_ptr<platform::Bitmap>& bmp) override;
    [[nodiscard]] virtual std::uint32_t plateColour() const { return 0x7A4A22; }

private:
    std::string macroQuestKey_;
    std::string islandKey_;
};

} // namespace vess::quests::ui::icons
