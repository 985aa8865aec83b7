#pragma once

#include <functional>
#include <memory>
#include <string>

#include "r51core/backend/VO/TransportVO.h"

namespace r51core::backend::VO {

using TransportVOPtr = std::shared_ptr<TransportVO>;
// A callback that receives one reply record (null when the reply was not a record).
using ReplyCallback = std::function<void(const TransportVOPtr&)>;

// The two callbacks of one pending call; fixed at creation.
class CallbackPair {
public:
    CallbackPair(ReplyCallback onSuccess, ReplyCallback onFailure)
        : onSuccess_(std::move(onSuccess)), onFailure_(std::move(onFailure)) {}

    [[nodiscard]] const ReplyCallback& onSuccess() const { return onSuccess_; }
    [[nodiscard]] const ReplyCallback& onFailure() const { return onFailure_; }

    [[nodiscard]] std::string toString() const {
        return std::string("CallbackPair{_onSuccess=") + (onSuccess_ ? "function Function() {}" : "null") +
               ",_onFailure=" + (onFailure_ ? "function Function() {}" : "null") + "}";
    }

private:
    ReplyCallback onSuccess_;
    ReplyCallback onFailure_;
};

} // namespace r51core::backend::VO
