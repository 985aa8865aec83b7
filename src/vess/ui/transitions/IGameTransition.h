#pragma once

#include <functional>

namespace vess::ui::transitions {

// The picture of a screen transition: it covers the screen (the idle callback runs then), and
// uncovers it once told the destination has loaded (the completion callback runs at the end).
class IGameTransition {
public:
    using Callback = std::function<void()>;

    virtual ~IGameTransition() = default;
    virtual void transitionOutOfIsland(Callback onCompleteCallback = nullptr,
                                       Callback onIdleCallBack = nullptr) = 0;
    virtual void transitionIntoIsland(Callback onCompleteCallback = nullptr,
                                      Callback onIdleCallBack = nullptr) = 0;
    virtual void setLoadingComplete() = 0;
    virtual void dispose() = 0;
};

} // namespace vess::ui::transitions
