#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The base of a quest line; the wire carries the game's `VessMacroQuestTypeVO`.
class MacroQuestTypeVO : public platform::amf::AmfRecordBase<MacroQuestTypeVO> {
public:
    static constexpr std::string_view NAME = "MacroQuestTypeVO";
    static constexpr std::string_view ALIAS = "";
    static constexpr std::string_view GROUP = "macro_quest_type";

    Text key;
    Text image_url;
    Text character_url;
    std::uint32_t unlock_level = 0;
    Text quest_type_keys;
    Text quest_prereq_keys;
    Text reward_key;
    std::uint32_t sort = 0;
    std::uint32_t invisible = 0;
    Text character_url_redeem;
    Text tutorial_key;
    // Filled by the quest static data, in the order of `quest_type_keys`; an unknown key adds
    // nothing. Shared with the static data's index of quest types.
    std::vector<std::shared_ptr<QuestTypeVO>> quests;

    [[nodiscard]] std::string title() const;
    // The quest column shows an intro or outro conversation only when these are not empty.
    [[nodiscard]] std::string intro() const;
    [[nodiscard]] std::string outro() const;

    [[nodiscard]] static const platform::amf::RecordFields<MacroQuestTypeVO>& fields();
    // The wire fields of this record, for the tables of the records that extend it.
    template <class T> static void appendFields(platform::amf::RecordFields<T>& table) {
        table.add("key", &MacroQuestTypeVO::key);
        table.add("image_url", &MacroQuestTypeVO::image_url);
        table.add("character_url", &MacroQuestTypeVO::character_url);
        table.add("unlock_level", &MacroQuestTypeVO::unlock_level);
        table.add("quest_type_keys", &MacroQuestTypeVO::quest_type_keys);
        table.add("quest_prereq_keys", &MacroQuestTypeVO::quest_prereq_keys);
        table.add("reward_key", &MacroQuestTypeVO::reward_key);
        table.add("sort", &MacroQuestTypeVO::sort);
        table.add("invisible", &MacroQuestTypeVO::invisible);
        table.add("character_url_redeem", &MacroQuestTypeVO::character_url_redeem);
        table.add("tutorial_key", &MacroQuestTypeVO::tutorial_key);
    }
};

} // namespace backend::VO
