/*
 * Lists a kingdom's wire fields and derives from them its time window, whether it is open, its
 * texts and its asset paths. The tier decides how the times are used, while texts and paths come
 * from the record's keys. Results are worked out on each call, so they follow later changes to the
 * fields.
 */
#include "backend/VO/IslandTypeVO.h"

#include "backend/VO/ServerClock.h"
#include "backend/VO/TextLookup.h"

namespace backend::VO {

// The requirement member has no entry, so filling a record by wire name leaves it null until it is
// set separately.
const platform::amf::RecordFields<IslandTypeVO>& IslandTypeVO::fields() {
    static const platform::amf::RecordFields<IslandTypeVO> table = [] {
        platform::amf::RecordFields<IslandTypeVO> t;
        t.add("key", &IslandTypeVO::key);
        t.add("asset_key", &IslandTypeVO::asset_key);
        t.add("unlock_requirements", &IslandTypeVO::unlock_requirements);
        t.add("sound", &IslandTypeVO::sound);
        t.add("sort", &IslandTypeVO::sort);
        t.add("music", &IslandTypeVO::music);
        t.add("music_loop", &IslandTypeVO::music_loop);
        t.add("ambience", &IslandTypeVO::ambience);
        t.add("ambience_loop", &IslandTypeVO::ambience_loop);
        t.add("island_width", &IslandTypeVO::island_width);
        t.add("island_height", &IslandTypeVO::island_height);
        t.add("revisit_music", &IslandTypeVO::revisit_music);
        t.add("revisit_music_loop", &IslandTypeVO::revisit_music_loop);
        t.add("revisit_ambience", &IslandTypeVO::revisit_ambience);
        t.add("revisit_ambience_loop", &IslandTypeVO::revisit_ambience_loop);
        t.add("startTime", &IslandTypeVO::startTime);
        t.add("endTime", &IslandTypeVO::endTime);
        t.add("tier", &IslandTypeVO::tier);
        t.add("expires_on", &IslandTypeVO::expires_on);
        t.add("image_url", &IslandTypeVO::image_url);
        t.add("additional_info", &IslandTypeVO::additional_info);
        t.add("click_audio", &IslandTypeVO::click_audio);
        return t;
    }();
    return table;
}

std::optional<double> IslandTypeVO::getStartTime() const {
    // The stored time is in seconds. Multiplying by 1000.0 works in double, since 1700000000 *
    // 1000 would overflow a 32-bit integer. A tier 2 kingdom with a start of 0 yields 0.0, not an
    // empty result.
    return isTier2() ? std::optional<double>(startTime * 1000.0) : std::nullopt;
}

std::optional<double> IslandTypeVO::getEndTime() const {
    return isTier2() ? std::optional<double>(endTime * 1000.0) : std::nullopt;
}

bool IslandTypeVO::isActive() const {
    if (isTier1()) {
        return true;
    }
    // Passes the raw seconds, not the milliseconds that getStartTime() and getEndTime() return;
    // mixing the two would be off by a factor of 1000.
    return isTier2() && ServerClock::isWithin(startTime, endTime);
}

std::string IslandTypeVO::text_title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string IslandTypeVO::text_description() const {
    return TextLookup::getDescriptionFromKeyAndGroup(textOf(key), std::string(GROUP));
}

// Built from key, whereas assetFolderName() uses asset_key, so the two can point at different
// names for one kingdom.
std::string IslandTypeVO::imagePath() const {
    return assetPath("$CATALOG$/img/kingdom/$UISCALE$/", key, ".jxr", NAME, "imagePath");
}

std::string IslandTypeVO::previewImagePath() const {
    return assetPath("$CATALOG$/img/islandPreview/$UISCALE$/", image_url, ".jxr", NAME, "previewImagePath");
}

std::string IslandTypeVO::clickAudioUrl() const {
    // Having no click sound is normal, so it returns early and does not go through the name check
    // in assetPath(), which logs what it refuses.
    if (isNullOrEmpty(click_audio)) {
        return {};
    }
    // The extension argument is empty, so click_audio must carry its own file extension, unlike
    // the image names above.
    return assetPath("$CATALOG$/sounds/UI/", click_audio, "", NAME, "clickAudioUrl");
}

} // namespace backend::VO
