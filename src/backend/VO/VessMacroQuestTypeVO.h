#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/MacroQuestTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// A quest line as static data and replies carry it.
class VessMacroQuestTypeVO : public platform::amf::AmfRecordBase<VessMacroQuestTypeVO, MacroQuestTypeVO> {
public:
    static constexpr std::string_view NAME = "VessMacroQuestTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.VessMacroQuestTypeVO";

    Text kingdom;
    std::uint32_t auto_redeem = 0;
    std::uint32_t side_quest = 0;
    std::int32_t priority = -1;
    std::uint32_t auto_trigger = 0;
    std::uint32_t trigger_type = 0;
    Text trigger;
    Text type;
    bool isIntroShown = false;

    [[nodiscard]] bool isWorldQuest() const { return kingdom == "world" || kingdom == "davave"; }
    [[nodiscard]] bool isSideQuest() const { return type == "side"; }
    [[nodiscard]] bool isNormalQuest() const { return type == "normal"; }
    [[nodiscard]] bool isT4Quest() const { return type == "t4"; }
    [[nodiscard]] bool isRevisitQuest() const { return type == "revisit"; }
    [[nodiscard]] bool canShowInQuestBook() const { return type != "t4"; }

    // The first task of `quests` of the category (null entries passed over), or null: later tasks of
    // the same category are never the answer.
    [[nodiscard]] std::shared_ptr<QuestTypeVO> getQuestOfCategory(std::string_view category) const;
    [[nodiscard]] std::shared_ptr<QuestTypeVO> getSceneUnlockQuest() const {
        return getQuestOfCategory("unlock_scene");
    }
    [[nodiscard]] bool isUnlockSceneQuest() const { return getSceneUnlockQuest() != nullptr; }
    [[nodiscard]] std::shared_ptr<QuestTypeVO> getUpgradeLocationQuest() const {
        return getQuestOfCategory("upgrade_location");
    }
    // An empty key means no filter; otherwise only the first upgrade task's data is compared.
    [[nodiscard]] bool isUpgradeLocationQuest(const Text& structure_key = std::nullopt) const;
    [[nodiscard]] bool isCraftObjectQuest() const { return getQuestOfCategory("craft_item") != nullptr; }
    [[nodiscard]] bool isUnlockKingdomQuest() const {
        return getQuestOfCategory("unlock_kingdom") != nullptr;
    }
    [[nodiscard]] bool isMasteryQuest() const;

    [[nodiscard]] static const platform::amf::RecordFields<VessMacroQuestTypeVO>& fields();
};

} // namespace backend::VO
