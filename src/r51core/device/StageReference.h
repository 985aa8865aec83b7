#pragma once

#include <memory>
#include <optional>

#include "platform/amf/Value.h"
#include "platform/display/Stage.h"

namespace r51core::device {

// The class-wide holder of the stage, the UI scale the game root applies to its tree, and the
// hidden-object scene's current zoom.
class StageReference {
public:
    [[nodiscard]] static platform::Stage* stage() { return stage_; }
    static void setStage(platform::Stage* stage) { stage_ = stage; }

    [[nodiscard]] static double stageUIscaleX() { return scaleX_; }
    [[nodiscard]] static double stageUIscaleY() { return scaleY_; }
    // A value that is not a number throws "Invalid value for stage ui scale." and keeps the old one.
    static void setStageUIscaleX(double value);
    static void setStageUIscaleY(double value);

    [[nodiscard]] static double sceneUIscale() { return sceneScale_; }
    static void setSceneUIscale(double value) { sceneScale_ = value; }

    // The stored object, else the stage's loader parameters, else none.
    [[nodiscard]] static platform::amf::Value flashVars();
    static void setFlashVars(platform::amf::Value value) { flashVars_ = std::move(value); }

    // Back to the state at the start of the process.
    static void reset();

private:
    static platform::Stage* stage_;
    static double scaleX_;
    static double scaleY_;
    static double sceneScale_;
    static std::optional<platform::amf::Value> flashVars_;
};

} // namespace r51core::device
