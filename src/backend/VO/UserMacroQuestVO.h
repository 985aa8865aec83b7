#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

class VessMacroQuestTypeVO;

// The player's state of one quest line, built by the client; never on the wire.
class UserMacroQuestVO : public platform::amf::AmfRecordBase<UserMacroQuestVO> {
public:
    static constexpr std::string_view NAME = "UserMacroQuestVO";
    static constexpr std::string_view ALIAS = "";

    UserMacroQuestVO() = default;
    UserMacroQuestVO(Text macroQuestTypeKey, std::uint32_t questStatus)
        : macro_quest_type_key(std::move(macroQuestTypeKey)), status(questStatus) {}

    Text macro_quest_type_key;
    std::uint32_t status = 0;

    [[nodiscard]] bool intro_shown() const { return introShown_; }
    void intro_shown(bool shown) { introShown_ = shown; }
    // The quest flow writes the outro flag under this spelling and reads it as `outro_shown`.
    void outo_shown(bool shown) { outroShown_ = shown; }
    [[nodiscard]] bool outro_shown() const { return outroShown_; }
    // Its static record in the quest manager's tables; null without one (or without the tables).
    [[nodiscard]] std::shared_ptr<VessMacroQuestTypeVO> getStaticQuestData() const;

    [[nodiscard]] static const platform::amf::RecordFields<UserMacroQuestVO>& fields();

private:
    bool introShown_ = false;
    bool outroShown_ = false;
};

} // namespace backend::VO
