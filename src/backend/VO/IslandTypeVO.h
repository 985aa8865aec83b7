#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One kingdom, the hub included (static data).
class IslandTypeVO : public platform::amf::AmfRecordBase<IslandTypeVO> {
public:
    static constexpr std::string_view NAME = "IslandTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.IslandTypeVO";
    static constexpr std::string_view GROUP = "island";

    Text key;
    Text asset_key;
    Text unlock_requirements;
    Text sound;
    std::int32_t sort = 0;
    Text music;
    std::int32_t music_loop = 0;
    Text ambience;
    std::int32_t ambience_loop = 0;
    double island_width = 0.0;
    double island_height = 0.0;
    Text revisit_music;
    std::int32_t revisit_music_loop = 0;
    Text revisit_ambience;
    std::int32_t revisit_ambience_loop = 0;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    std::int32_t tier = 0;
    std::uint32_t expires_on = 0;
    Text image_url;
    Text additional_info;
    Text click_audio;
    // The unlock material (first item of `unlock_requirements`), set by the island manager.
    std::shared_ptr<MaterialTypeVO> requirement;

    // `asset_key` when it is a plain folder name, else "" with a log line: the map builds the kingdom's
    // art folder from it, and a refused name fails through the asset failure path.
    [[nodiscard]] std::string assetFolderName() const {
        return assetPath("", asset_key, "", NAME, "asset_key");
    }
    [[nodiscard]] bool isTier1() const { return tier == 1; }
    [[nodiscard]] bool isTier2() const { return tier == 2; }
    [[nodiscard]] bool isTier4() const { return tier == 4; }
    // The window of a time-limited kingdom in milliseconds since the epoch; nothing for other tiers.
    [[nodiscard]] std::optional<double> getStartTime() const;
    [[nodiscard]] std::optional<double> getEndTime() const;
    // Tier 1 always; tier 2 strictly inside its window by the server clock (never before a server time
    // is known); any other tier never.
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] std::string text_title() const;
    [[nodiscard]] std::string text_description() const;
    [[nodiscard]] std::string imagePath() const;
    [[nodiscard]] std::string previewImagePath() const;
    // "" when the kingdom has no click sound.
    [[nodiscard]] std::string clickAudioUrl() const;

    [[nodiscard]] static const platform::amf::RecordFields<IslandTypeVO>& fields();
};

} // namespace backend::VO
