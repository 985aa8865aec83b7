/*
 * Joins the general scene fields and the theatre extras in one table, so a theatre scene is
 * described whole. The table is built on the first call of `fields()`.
 */
#include "backend/VO/T3SceneVO.h"

namespace backend::VO {

const platform::amf::RecordFields<T3SceneVO>& T3SceneVO::fields() {
    static const platform::amf::RecordFields<T3SceneVO> table = [] {
        platform::amf::RecordFields<T3SceneVO> t;
        // Adds the inherited fields, as the table starts empty. `crafting_material_requirement`
        // and `material_rewards` are not among them, so they have no entry here either.
        SceneVO::appendFields(t);
        t.add("key", &T3SceneVO::key);
        t.add("start_date", &T3SceneVO::start_date);
        t.add("scene_duration", &T3SceneVO::scene_duration);
        t.add("morebtn_image", &T3SceneVO::morebtn_image);
        t.add("morebtn_click_url", &T3SceneVO::morebtn_click_url);
        t.add("morebtn_rewards", &T3SceneVO::morebtn_rewards);
        t.add("sharebtn_rewards", &T3SceneVO::sharebtn_rewards);
        t.add("scene_title_key", &T3SceneVO::scene_title_key);
        t.add("mastery_reward", &T3SceneVO::mastery_reward);
        t.add("scene_played", &T3SceneVO::scene_played);
        t.add("more_button_clicked", &T3SceneVO::more_button_clicked);
        t.add("share_button_clicked", &T3SceneVO::share_button_clicked);
        t.add("scene_reward", &T3SceneVO::scene_reward);
        return t;
    }();
    return table;
}

} // namespace backend::VO
