#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace r51core::ui {

// What a tooltip shows: nothing, a text, a list of texts and display objects (a column tooltip's
// rows), or a lone display object, which the column tooltip takes as contents that add no row.
class TooltipContents {
public:
    using Item = std::variant<std::string, std::shared_ptr<platform::DisplayObject>>;
    enum class Kind { None, Text, List, Object };

    TooltipContents() = default;
    TooltipContents(std::string text)
        : kind_(Kind::Text), text_(std::move(text)) {}                        // NOLINT: a text is contents
    TooltipContents(const char* text) : TooltipContents(std::string(text)) {} // NOLINT
    static TooltipContents list(std::vector<Item> items) {
        TooltipContents c;
        c.kind_ = Kind::List;
        c.items_ = std::move(items);
        return c;
    }
    static TooltipContents object(std::shared_ptr<platform::DisplayObject> object) {
        TooltipContents c;
        c.kind_ = Kind::Object;
        c.object_ = std::move(object);
        return c;
    }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isNull() const { return kind_ == Kind::None; }
    [[nodiscard]] bool isText() const { return kind_ == Kind::Text; }
    // Neither none nor the empty text.
    [[nodiscard]] bool present() const {
        return kind_ != Kind::None && !(kind_ == Kind::Text && text_.empty());
    }
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& object() const { return object_; }

private:
    Kind kind_ = Kind::None;
    std::string text_;
    std::vector<Item> items_;
    std::shared_ptr<platform::DisplayObject> object_;
};

} // namespace r51core::ui
