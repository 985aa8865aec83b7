#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend::VO {

// A text field of a record: the server may send null, and several rules tell null from "".
using Text = std::optional<std::string>;

// The text, or "" for null.
[[nodiscard]] const std::string& textOf(const Text& text) noexcept;
[[nodiscard]] inline bool isNullOrEmpty(const Text& text) noexcept {
    return !text || text->empty();
}

// An amount held as text read as a number (null, "" and a non-number give 0), then the game's integer
// ceiling (2.1 gives 3, -2.5 gives -2). The A/B rewrite of static data may leave fractions in such
// texts.
[[nodiscard]] std::int32_t ceilOfText(const Text& text) noexcept;

// A looked-up text in which "_blank_" stands for "nothing to show".
[[nodiscard]] std::string blankToEmpty(std::string text);

// `prefix + name + suffix` when `name` is a safe single path segment, else "" with a log line naming
// the record and property: a record text must not steer a load outside its folder, and an empty
// address fails through the asset failure path like any missing asset.
[[nodiscard]] std::string assetPath(std::string_view prefix, const Text& name, std::string_view suffix,
                                    std::string_view recordName, std::string_view property);

} // namespace backend::VO
