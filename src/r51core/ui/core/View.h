#pragma once

#include <memory>
#include <vector>

namespace platform {
class MovieClip;
}

namespace r51core::ui {

class Screen;

// A named set of screens shown together. The view shares its screens with whoever made them and
// sets itself as their owner view; a screen's owner link is plain, so the view must outlive the
// screens' use of it.
class View {
public:
    View(std::vector<std::shared_ptr<Screen>> screens,
         std::shared_ptr<platform::MovieClip> transitionClip = nullptr);

    [[nodiscard]] const std::vector<std::shared_ptr<Screen>>& screens() const { return screens_; }
    [[nodiscard]] bool lists(const Screen& screen) const;
    // The last screen of the view that is a T, or null.
    template <class T> [[nodiscard]] std::shared_ptr<T> getScreenByClass() const {
        for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
            if (auto typed = std::dynamic_pointer_cast<T>(*it)) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<Screen>> screens_;
    std::shared_ptr<platform::MovieClip> transitionClip_; // stored only
};

} // namespace r51core::ui
