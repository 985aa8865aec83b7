#include "r51core/device/StageReference.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"

namespace r51core::device {

platform::Stage* StageReference::stage_ = nullptr;
double StageReference::scaleX_ = 1;
double StageReference::scaleY_ = 1;
double StageReference::sceneScale_ = 1;
std::optional<platform::amf::Value> StageReference::flashVars_;

namespace {
// Class statics are made when the program is loaded, so they join the reset list then. The stage
// is handed over once per process: a soft restart keeps it.
[[maybe_unused]] const bool tracked = platform::ProcessReset::track(
    "r51core::device::StageReference", [] { StageReference::reset(); },
    platform::ProcessReset::Scope::Process);
} // namespace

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

void StageReference::reset() {
    stage_ = nullptr;
    scaleX_ = scaleY_ = sceneScale_ = 1;
    flashVars_.reset();
}

} // namespace r51core::device
