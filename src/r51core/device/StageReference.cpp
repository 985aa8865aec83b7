#include "r51core/device/StageReference.h"

#include <cmath>

#include "platform/core/Error.h"

namespace r51core::device {

platform::Stage* StageReference::stage_ = nullptr;
double StageReference::scaleX_ = 1;
double StageReference::scaleY_ = 1;
double StageReference::sceneScale_ = 1;
std::optional<platform::amf::Value> StageReference::flashVars_;

void StageReference::setStageUIscaleX(double value) {
    if (std::isnan(value)) {
        throw platform::Error("Invalid value for stage ui scale.");
    }
    scaleX_ = value;
}

void StageReference::setStageUIscaleY(double value) {
    if (std::isnan(value)) {
        throw platform::Error("Invalid value for stage ui scale.");
    }
    scaleY_ = value;
}

platform::amf::Value StageReference::flashVars() {
    if (flashVars_) {
        return *flashVars_;
    }
    if (stage_ != nullptr) {
        platform::amf::Value out = platform::amf::Value::object();
        for (const auto& [k, v] : stage_->loaderParameters()) {
            out.set(k, platform::amf::Value(v));
        }
        return out;
    }
    return {};
}

void StageReference::resetForTests() {
    stage_ = nullptr;
    scaleX_ = scaleY_ = sceneScale_ = 1;
    flashVars_.reset();
}

} // namespace r51core::device
