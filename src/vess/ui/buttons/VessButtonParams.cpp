/*
 * Turns a loosely typed object into a button record. Each recognised key replaces the default that
 * the header gives its member, and a missing key or a value that is no object leaves the default
 * standing. The last step folds padding, text size and alignment into fontParams, which the button
 * later hands to its text field or row.
 */
#include "vess/ui/buttons/VessButtonParams.h"

#include "vess/ui/consts/FontStyles.h"

namespace vess::ui {

VessButtonParams::VessButtonParams(const platform::amf::Value& object) {
    const bool isObject = object.isObject();
    auto has = [&](const char* key) { return isObject && object.has(key); };
    auto intOf = [&](const char* key, std::int32_t& field) {
        if (has(key)) {
            // The cast drops the fraction, so 7.9 is stored as 7.
            field = static_cast<std::int32_t>(object.get(key).asNumber());
        }
    };
    if (has("contents")) {
        const auto& c = object.get("contents");
        if (c.isString()) {
            contents = c.asString();
        } else if (c.isArray()) {
            std::vector<r51core::ui::Box::Entry> entries;
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (c.at(i).isString()) {
                    entries.emplace_back(c.at(i).asString());
                } else {
                    // Holds the place of an entry that is not a string, so the list keeps its
                    // length and order.
                    entries.emplace_back(std::monostate{});
                }
            }
            // Even an empty array counts as contents, so resolvedResize() is then true unless
            // resize says otherwise.
            contents = std::move(entries);
        }
    }
    intOf("fontSize", fontSize);
    intOf("wMargin", wMargin);
    intOf("hMargin", hMargin);
    intOf("padding", padding);
    intOf("maxTextWidth", maxTextWidth);
    if (has("resize")) {
        resize = object.get("resize").asBool();
    }
    if (has("color")) {
        color = object.get("color").asString();
    }
    if (has("style")) {
        style = object.get("style").asString();
    }
    if (has("enabled")) {
        enabled = object.get("enabled").asBool();
    }
    if (has("clickParams") && object.get("clickParams").isArray()) {
        const auto& p = object.get("clickParams");
        for (std::size_t i = 0; i < p.size(); ++i) {
            clickParams.push_back(p.at(i));
        }
    }
    const bool alignmentGiven = has("textAlignment");
    if (alignmentGiven) {
        textAlignment = object.get("textAlignment").asString();
    }
    // A caller's font parameters are changed in place, as the caller's own record.
    fontParams =
        has("fontParams") ? object.get("fontParams") : FontStyles::getStyleAsCopy(DEFAULT_FONT_STYLE);
    // Covers a fontParams of another type, such as a string, so the writes below have an object to
    // go to.
    if (!fontParams.isObject()) {
        fontParams = platform::amf::Value::object();
    }
    // These two win over what the given fontParams holds: a textSize of 20 there becomes 16 when
    // fontSize is not given.
    fontParams.set("padding", padding);
    fontParams.set("textSize", fontSize);
    if (fontSize <= 12) {
        fontParams.set("lineSpacing", 0);
    }
    // Here the order is reversed: an alignment already in fontParams is kept.
    if (!fontParams.has("textAlignment")) {
        fontParams.set("textAlignment", textAlignment);
    }
}

} // namespace vess::ui
