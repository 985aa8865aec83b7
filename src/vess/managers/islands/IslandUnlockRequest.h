#pragma once

#include <functional>
#include <memory>

namespace backend::VO {
class IslandTypeVO;
}
namespace r51core::backend::VO {
class TransportVO;
}

namespace vess::managers::islands {

using UnlockReplyCallback = std::function<void(const std::shared_ptr<r51core::backend::VO::TransportVO>&)>;

// `UserIslandManager::requestIslandUnlock` for a caller that needs the whole reply (the error record
// for the error popup): the same checks, tracking and call. Throws "Can't unlock an island without
// VO data" without a record; false when the player cannot pay (the buy-more-gold popup opens) and
// nothing was sent.
bool requestIslandUnlockForReply(const std::shared_ptr<backend::VO::IslandTypeVO>& island,
                                 UnlockReplyCallback onSuccess, UnlockReplyCallback onFailure);

} // namespace vess::managers::islands
