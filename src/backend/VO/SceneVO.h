#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One scene, or one module of a chained scene (static data).
class SceneVO : public platform::amf::AmfRecordBase<SceneVO> {
public:
    static constexpr std::string_view NAME = "SceneVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.SceneVO";
    static constexpr std::string_view GROUP = "scenes";
    static constexpr std::string_view DAVAVE_SOCIAL = "davave_social";

    Text name;
    Text kind;
    Text location;
    Text transition;
    Text asset_path;
    Text sound;
    double width = 0.0;
    double height = 0.0;
    Text rewards;
    Text lsd_info;
    Text root_scene;
    Text intro_sfx;
    Text object_sfx_list;
    Text on_complete_sfx;
    Text unlock_requirements;
    Text music;
    std::int32_t music_loop = 0;
    Text ambience;
    std::int32_t ambience_loop = 0;
    std::int32_t sceneTier = 1;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    std::int32_t is_tutorial = 0;
    Text text_title;
    Text text_description;
    std::int32_t global_order = 0;
    Text theme;
    bool isPlayableAgain = true;
    bool highlightFlag = false;
    Text hidden_items_amount;
    Text reward_base_score;
    Text requirements;
    // The unlock material: the material of the first item of `unlock_requirements`, set by the scene
    // static data; shared with the material static data.
    std::shared_ptr<MaterialTypeVO> crafting_material_requirement;
    // The scene-reward rows of this scene with a reward key, in static-data order; shared records.
    std::vector<std::shared_ptr<SceneRewardVO>> material_rewards;

    using SceneList = std::vector<std::shared_ptr<SceneVO>>;
    // A list filter: (record, index, list), false for a null record.
    using SceneFilter = std::function<bool(const std::shared_ptr<SceneVO>&, std::size_t, const SceneList&)>;

    // The amount of the first "xp" (or "silver") entry of `rewards`, truncated; 0 when there is none or
    // it is not a number (a range "5:10" included).
    [[nodiscard]] std::int32_t reward_xp() const { return rewardAmount("xp"); }
    [[nodiscard]] std::int32_t reward_silver() const { return rewardAmount("silver"); }
    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::string description() const;
    [[nodiscard]] bool isLsdScene() const {
        return kind == "lsd_combo_trigger" || kind == "lsd_keyword" || kind == "lsd_timed";
    }
    // Thumbnails by scene key; "" (and a log line) when `name` is not a plain name.
    [[nodiscard]] std::string thumb_url_info() const;
    [[nodiscard]] std::string thumb_url_unlock() const;
    [[nodiscard]] std::string small_thumb_url() const;
    [[nodiscard]] std::string thumb_url_social() const;
    [[nodiscard]] std::string newsfeed_thumb_url() const;
    // `asset_path` when it is a plain folder name, else "" with a log line: the scene flow builds the
    // art folder from it, and a refused name fails through the asset failure path.
    [[nodiscard]] std::string assetFolderName() const {
        return assetPath("", asset_path, "", NAME, "asset_path");
    }
    [[nodiscard]] bool isT3() const { return location == "davave_theater"; }
    [[nodiscard]] bool isSocialScene() const { return location == DAVAVE_SOCIAL; }
    [[nodiscard]] bool isRevisitScene() const { return theme == "revisit"; }
    [[nodiscard]] bool isT4Scene() const { return !isNullOrEmpty(theme) && theme != "revisit"; }
    [[nodiscard]] bool isSocialSceneRoot() const { return isSocialScene() && isNullOrEmpty(root_scene); }
    [[nodiscard]] bool isSpecialQuestScene() const { return isRevisitScene() || isT4Scene(); }
    // A theatre scene is active strictly inside its promotional window by the server clock, and never
    // before a server time is known; every other scene is always active.
    [[nodiscard]] bool isActive() const;
    // The player has the scene (unlock kind 2) and its location is unlocked.
    [[nodiscard]] bool isUnlocked() const;
    [[nodiscard]] bool hasReward(const Text& materialKey) const;
    [[nodiscard]] std::int32_t hidden_items_amount_int() const { return ceilOfText(hidden_items_amount); }
    [[nodiscard]] std::int32_t reward_base_score_int() const { return ceilOfText(reward_base_score); }
    // A plain SceneVO copy (also of a theatre scene) with `highlightFlag` false and a list of its own
    // holding the same reward records.
    [[nodiscard]] std::shared_ptr<SceneVO> clone() const;

    [[nodiscard]] static bool filterLockedScenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                                 const SceneList&) {
        return s && !s->isUnlocked();
    }
    [[nodiscard]] static bool filterUnlockedScenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                                   const SceneList&) {
        return s && s->isUnlocked();
    }
    [[nodiscard]] static bool filterLSDScenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                              const SceneList&) {
        return s && s->isLsdScene();
    }
    [[nodiscard]] static bool filterSocialScenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                                 const SceneList&) {
        return s && s->isSocialScene();
    }
    [[nodiscard]] static bool filterT1Scenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                             const SceneList&) {
        return s && s->sceneTier == 1;
    }
    [[nodiscard]] static bool filterT3Scenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                             const SceneList&) {
        return s && s->isT3();
    }
    [[nodiscard]] static bool filterNonRevisitScenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                                     const SceneList&) {
        return s && !s->isRevisitScene();
    }
    [[nodiscard]] static bool filterRevisitScenes(const std::shared_ptr<SceneVO>& s, std::size_t,
                                                  const SceneList&) {
        return s && s->isRevisitScene();
    }

    [[nodiscard]] static const platform::amf::RecordFields<SceneVO>& fields();
    // The wire fields of this record, for the tables of the records that extend it.
    template <class T> static void appendFields(platform::amf::RecordFields<T>& table) {
        table.add("name", &SceneVO::name);
        table.add("kind", &SceneVO::kind);
        table.add("location", &SceneVO::location);
        table.add("transition", &SceneVO::transition);
        table.add("asset_path", &SceneVO::asset_path);
        table.add("sound", &SceneVO::sound);
        table.add("width", &SceneVO::width);
        table.add("height", &SceneVO::height);
        table.add("rewards", &SceneVO::rewards);
        table.add("lsd_info", &SceneVO::lsd_info);
        table.add("root_scene", &SceneVO::root_scene);
        table.add("intro_sfx", &SceneVO::intro_sfx);
        table.add("object_sfx_list", &SceneVO::object_sfx_list);
        table.add("on_complete_sfx", &SceneVO::on_complete_sfx);
        table.add("unlock_requirements", &SceneVO::unlock_requirements);
        table.add("music", &SceneVO::music);
        table.add("music_loop", &SceneVO::music_loop);
        table.add("ambience", &SceneVO::ambience);
        table.add("ambience_loop", &SceneVO::ambience_loop);
        table.add("sceneTier", &SceneVO::sceneTier);
        table.add("startTime", &SceneVO::startTime);
        table.add("endTime", &SceneVO::endTime);
        table.add("is_tutorial", &SceneVO::is_tutorial);
        table.add("text_title", &SceneVO::text_title);
        table.add("text_description", &SceneVO::text_description);
        table.add("global_order", &SceneVO::global_order);
        table.add("theme", &SceneVO::theme);
        table.add("isPlayableAgain", &SceneVO::isPlayableAgain);
        table.add("highlightFlag", &SceneVO::highlightFlag);
        table.add("hidden_items_amount", &SceneVO::hidden_items_amount);
        table.add("reward_base_score", &SceneVO::reward_base_score);
        table.add("requirements", &SceneVO::requirements);
    }

private:
    [[nodiscard]] std::int32_t rewardAmount(std::string_view key) const;
};

} // namespace backend::VO
