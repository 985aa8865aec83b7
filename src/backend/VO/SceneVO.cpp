/*
 * Builds the field table of a scene and derives its texts, picture paths, rewards and availability
 * from the raw columns. Availability has two independent sides: isActive looks at the time window
 * through ServerClock, isUnlocked asks the installed SceneUnlockLookup provider. Rewards also come
 * in two forms, the text list read by rewardAmount and the material_rewards rows searched by
 * hasReward.
 */
#include "backend/VO/SceneVO.h"

#include "backend/VO/SceneUnlockLookup.h"
#include "backend/VO/ServerClock.h"
#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<SceneVO>& SceneVO::fields() {
    static const platform::amf::RecordFields<SceneVO> table = [] {
        platform::amf::RecordFields<SceneVO> t;
        appendFields(t);
        return t;
    }();
    return table;
}

// Scans a comma-separated list of key*amount entries. With "ink*3,gold*25" and "gold" wanted, the
// first pass takes "ink*3" and moves start to 6, the second takes "gold*25" and converts "25". The
// first matching key wins, keys compare exactly with no trimming of spaces, and a key without "*"
// gives 0, the same as a missing key.
std::int32_t SceneVO::rewardAmount(std::string_view wanted) const {
    const std::string& all = textOf(rewards);
    std::size_t start = 0;
    while (!all.empty() && start <= all.size()) {
        std::size_t end = all.find(',', start);
        if (end == std::string::npos) {
            end = all.size();
        }
        std::string_view entry(all.data() + start, end - start);
        std::size_t star = entry.find('*');
        std::string_view entryKey = entry.substr(0, star);
        if (entryKey == wanted) {
            if (star == std::string_view::npos) {
                return 0;
            }
            return platform::amf::Value(std::string(entry.substr(star + 1))).asInt(0);
        }
        // After the last entry start is one past the size, which ends the loop.
        start = end + 1;
    }
    return 0;
}

std::string SceneVO::title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(name), std::string(GROUP));
}

std::string SceneVO::description() const {
    return TextLookup::getDescriptionFromKeyAndGroup(textOf(name), std::string(GROUP));
}

std::string SceneVO::thumb_url_info() const {
    return assetPath("$CATALOG$/img/scenes/info/$UISCALE$/", name, ".jxr", NAME, "thumb_url_info");
}

std::string SceneVO::thumb_url_unlock() const {
    return assetPath("$CATALOG$/img/scenes/unlock/$UISCALE$/", name, ".jxr", NAME, "thumb_url_unlock");
}

std::string SceneVO::small_thumb_url() const {
    return assetPath("$CATALOG$/img/scenes/context/$UISCALE$/", name, ".jxr", NAME, "small_thumb_url");
}

std::string SceneVO::thumb_url_social() const {
    return assetPath("$CATALOG$/img/scenes/social/$UISCALE$/", name, ".jxr", NAME, "thumb_url_social");
}

std::string SceneVO::newsfeed_thumb_url() const {
    // Has no $UISCALE$ part, unlike the four scene picture paths above.
    return assetPath("$CATALOG$/img/newsfeed/", name, ".jxr", NAME, "newsfeed_thumb_url");
}

bool SceneVO::isActive() const {
    // Scenes that are not T3 ignore startTime and endTime altogether.
    if (!isT3()) {
        return true;
    }
    return ServerClock::isWithin(startTime, endTime);
}

bool SceneVO::isUnlocked() const {
    return SceneUnlockLookup::isUnlocked(textOf(name), textOf(location));
}

bool SceneVO::hasReward(const Text& materialKey) const {
    // Stops a blank key from matching a reward row whose own key is blank.
    if (isNullOrEmpty(materialKey)) {
        return false;
    }
    for (const auto& r : material_rewards) {
        if (r && r->rewardTypeKey == materialKey) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<SceneVO> SceneVO::clone() const {
    // Copying as SceneVO slices a theatre scene down to the plain scene, as the scene selector wants.
    auto copy = std::make_shared<SceneVO>(static_cast<const SceneVO&>(*this));
    // The copy starts without the highlight, whatever the source has.
    copy->highlightFlag = false;
    return copy;
}

} // namespace backend::VO
