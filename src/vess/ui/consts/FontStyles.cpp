/*
 * Turns a compact table of text styles into property records and looks them up by name. The table
 * is built on the first lookup and kept for the life of the program; getStyle() hands out its
 * records, and getStyleAsCopy() builds a fresh one that the caller may change.
 */
#include "vess/ui/consts/FontStyles.h"

#include <cstdint>
#include <map>
#include <optional>

#include "vess/ui/consts/Colors.h"

namespace vess::ui {

namespace {

using platform::amf::Value;

// Left-out settings take the parameter record's defaults.
struct Row {
    // Arguments go by position, so a row that needs a late setting has to spell out those before
    // it: GENERIC_BODY passes nullptr for the alignment just to reach multiline and wordWrap.
    Row(const char* key_, std::uint32_t color_, int size_, bool bold_ = false,
        std::optional<double> lineSpacing_ = std::nullopt, const char* align_ = nullptr,
        bool multiline_ = false, bool wordWrap_ = false, const char* autoSize_ = nullptr,
        bool selectable_ = false)
        : key(key_), color(color_), size(size_), bold(bold_), lineSpacing(lineSpacing_), align(align_),
          multiline(multiline_), wordWrap(wordWrap_), autoSize(autoSize_), selectable(selectable_) {}
    const char* key;
    std::uint32_t color;
    int size;
    bool bold;
    // Empty means that the setting is left out, which is not the same as a spacing of 0. Likewise
    // a null align or autoSize means left out.
    std::optional<double> lineSpacing;
    const char* align;
    bool multiline;
    bool wordWrap;
    const char* autoSize;
    bool selectable;
};

// Colour and size are written for each style, the rest only when set. A false flag therefore
// leaves no property at all: TILE_LABEL gives textColor 0, textSize 12, lineSpacing -3 and
// textAlignment "center", with no textWeight.
Value makeStyle(const Row& r) {
    Value s = Value::object();
    s.set("textColor", Value::number(r.color));
    s.set("textSize", Value::integer(r.size));
    if (r.bold)
        s.set("textWeight", Value::string("bold"));
    // Tests whether a spacing was given, not its value, so the 0 in DIALOG_HEADER is written out
    // while WHITE_HEADER gets no lineSpacing.
    if (r.lineSpacing)
        s.set("lineSpacing", Value::number(*r.lineSpacing));
    if (r.align != nullptr)
        s.set("textAlignment", Value::string(r.align));
    if (r.multiline)
        s.set("multilineText", Value::boolean(true));
    if (r.wordWrap)
        s.set("wordWrapText", Value::boolean(true));
    if (r.autoSize != nullptr)
        s.set("autoSizeText", Value::string(r.autoSize));
    if (r.selectable)
        s.set("selectableText", Value::boolean(true));
    return s;
}

// The records are made once and never change: handing them out shared is safe.
const std::map<std::string, Value>& styles() {
    // A function-local static is initialised once, on first use, even when several threads arrive
    // together.
    static const std::map<std::string, Value> table = [] {
        const Row rows[] = {
            {FontStyles::WHITE_HEADER, 0xFFFFFF, 24},
            {FontStyles::DIALOG_HEADER, 0xFFFFFF, 22, false, 0},
            {FontStyles::DIALOG_HEADER_RETINA, 0xFFFFFF, 44, false, 0},
            {FontStyles::GENERIC_LABEL, 0x000000, 18},
            {FontStyles::GENERIC_LABEL_BOLD, 0x000000, 18, true},
            {FontStyles::MEDIUM_BLACK_LABEL, 0x000000, 22, false, 0},
            {FontStyles::MEDIUM_BLACK_BOLD_LABEL, 0x000000, 22, true, 0},
            {FontStyles::GENERIC_UNSPACED_LABEL, 0x000000, 18, false, 0},
            {FontStyles::TILE_LABEL, 0x000000, 12, false, -3, "center"},
            {FontStyles::WHITE_LABEL, 0xFFFFFF, 18},
            {FontStyles::GENERIC_SUB_LABEL, 0x000000, 16},
            {FontStyles::WHITE_SUB_LABEL, 0xFFFFFF, 16},
            {FontStyles::GENERIC_SMALL_LABEL, 0x000000, 14},
            {FontStyles::WHITE_SMALL_LABEL, 0xFFFFFF, 14},
            {FontStyles::WHITE_SMALL_UNSPACED_LABEL, 0xFFFFFF, 14, false, 0},
            {FontStyles::GENERIC_SMALL_UNSPACED_LABEL, 0x000000, 14, false, 0},
            {FontStyles::GENERIC_SMALLEST_LABEL, 0x000000, 12},
            {FontStyles::WHITE_SMALLEST_LABEL, 0xFFFFFF, 12},
            {FontStyles::GENERIC_MULTILINE_LABEL, 0x000000, 14, false, 0, "center", true},
            {FontStyles::GENERIC_BODY, 0x000000, 14, false, 0, nullptr, true, true},
            {FontStyles::TOOLTIP_LABEL, Colors::BROWN, 15, false, 0, "center"},
            {FontStyles::RESOURCE_TOOLTIP_LABEL, Colors::GOLDISH, 18, false, 0, "center", true},
            {FontStyles::TOOLTIP_MULTILINE_LABEL, Colors::LOSE_RED, 14, false, 0, "center", true, true},
            {FontStyles::INPUT, 0x000000, 16, false, 0, "center", false, false, "none", true},
        };
        std::map<std::string, Value> t;
        // emplace() keeps the first entry for a key, so a second row with the same key would be
        // ignored without notice.
        for (const auto& r : rows)
            t.emplace(r.key, makeStyle(r));
        return t;
    }();
    return table;
}

} // namespace

// An unknown key gives null, which the caller has to check for. Code that wants to adjust a style
// should take getStyleAsCopy(), so that the shared record stays as it is.
Value FontStyles::getStyle(const std::string& key) {
    auto it = styles().find(key);
    return it == styles().end() ? Value::null() : it->second;
}

// Copies property by property into a new object; one level is enough because the records hold only
// numbers, strings and booleans. An unknown key gives an empty object here, not null, so the
// caller can set properties on the result either way.
Value FontStyles::getStyleAsCopy(const std::string& key) {
    Value copy = Value::object();
    auto it = styles().find(key);
    if (it != styles().end())
        it->second.forEachProperty([&copy](const std::string& k, const Value& v) { copy.set(k, v); });
    return copy;
}

} // namespace vess::ui
