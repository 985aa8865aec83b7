#pragma once

#include <string>
#include <utility>

namespace r51core::popups {

// A category of popups the queue can suppress. Each category is one shared object, compared by
// identity, never by key.
class PopupCategory {
public:
    explicit PopupCategory(std::string key, bool canShowLater = false)
        : key_(std::move(key)), canShowLater_(canShowLater) {}
    PopupCategory(const PopupCategory&) = delete;
    PopupCategory& operator=(const PopupCategory&) = delete;

    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] bool canShowLater() const { return canShowLater_; }

private:
    std::string key_;
    bool canShowLater_;
};

// The framework's categories; the game's category table adds its own.
struct PopupCategoriesEnum {
    static const PopupCategory VIRAL;
    static const PopupCategory IDLE;
    static const PopupCategory CONVERSATION;
};

} // namespace r51core::popups
