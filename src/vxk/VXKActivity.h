/*
 * Stores a feed post as a dictionary of optional texts, with a named getter and setter pair for
 * each activity key. Both go through the key's prefixed native string, so access by name, by key
 * object and by key string reaches the same entry.
 */
#pragma once

#include <optional>
#include <string>

#include "vxk/VXKActivityKey.h"
#include "vxk/VXKDictionary.h"

namespace vxk {

// A post to a network's feed: texts under the prefixed activity keys. The type factory has no row
// for its tag, so an activity inside an SDK answer stays a plain object.
class VXKActivity : public VXKDictionary {
public:
    VXKStatus setValueByKey(const VXKActivityKey& key, const std::optional<std::string>& text);
    [[nodiscard]] std::optional<std::string> getValueByKey(const VXKActivityKey& key) const;
    // The string must be the full prefixed form, such as "ACTIVITY_KEY_BODY"; plain "BODY" names
    // another entry.
    [[nodiscard]] std::optional<std::string> getValueByKeyString(const std::string& keyString) const {
        return getValue(keyString);
    }

// Generates one getter and one setter per key. For example, set_subject("Hi") builds the key with
// value 0 and stores "Hi" under "ACTIVITY_KEY_SUBJECT".
#define VXK_ACTIVITY_TEXT(name, KEY)                                                                         \
    [[nodiscard]] std::optional<std::string> name() const {                                                  \
        return getValueByKey(VXKActivityKey(VXKActivityKey::KEY));                                           \
    }                                                                                                        \
    VXKStatus set_##name(const std::optional<std::string>& text) {                                           \
        return setValueByKey(VXKActivityKey(VXKActivityKey::KEY), text);                                     \
    }
    // MAX has no accessor, as it bounds the key values.
    VXK_ACTIVITY_TEXT(subject, SUBJECT)
    VXK_ACTIVITY_TEXT(body, BODY)
    VXK_ACTIVITY_TEXT(link_url, LINK_URL)
    VXK_ACTIVITY_TEXT(link_title, LINK_TITLE)
    VXK_ACTIVITY_TEXT(link_body, LINK_BODY)
    VXK_ACTIVITY_TEXT(image_url, IMAGE_URL)
    VXK_ACTIVITY_TEXT(author, AUTHOR)
    VXK_ACTIVITY_TEXT(name, NAME)
    VXK_ACTIVITY_TEXT(actions, ACTIONS)
    VXK_ACTIVITY_TEXT(properties, PROPERTIES)
    VXK_ACTIVITY_TEXT(ref, REF)
#undef VXK_ACTIVITY_TEXT

    [[nodiscard]] std::string getJSONObjectType() const override {
        return "VXKActivity";
    }
};

} // namespace vxk
