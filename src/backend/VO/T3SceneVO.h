#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/SceneVO.h"
#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// The schedule and extras of one timed theatre scene (static data). The scene that is played is
// the `SceneVO` whose `name` equals `key`.
class T3SceneVO : public platform::amf::AmfRecordBase<T3SceneVO, SceneVO> {
public:
    static constexpr std::string_view NAME = "T3SceneVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.T3SceneVO";

    Text key;
    Text start_date;
    double scene_duration = 0.0;
    Text morebtn_image;
    Text morebtn_click_url;
    Text morebtn_rewards;
    Text sharebtn_rewards;
    Text scene_title_key;
    Text mastery_reward;
    bool scene_played = false;
    bool more_button_clicked = false;
    bool share_button_clicked = false;
    Text scene_reward;

    [[nodiscard]] std::string overlay_img_url() const {
        return assetPath("$CATALOG$/img/t3/thumb/$UISCALE$/", key, ".jxr", NAME, "overlay_img_url");
    }

    [[nodiscard]] static const platform::amf::RecordFields<T3SceneVO>& fields();
};

} // namespace backend::VO
