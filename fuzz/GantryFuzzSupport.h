#pragma once

// What the framework's fuzz targets share: quiet diagnostics and a sweep that breaks the
// reference cycles a document can build (a component naming itself in one of its maps, two
// components naming each other). The framework's references are shared, as the runtime's are;
// without a collector such a cycle would outlive the input and read as a leak.

#include <set>
#include <string_view>
#include <vector>

#include "QuietDiagnostics.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/entity/IEntity.h"
#include "gantry/engine/entity/IEntityComponent.h"
#include "gantry/engine/serialization/TypeUtility.h"
#include "korvex/injection/Injectable.h"

namespace gantryfuzz {

using fuzzsupport::quiet;

// Sets every object held by a field or a key, from `roots` down, to none.
inline void breakCycles(std::vector<korvex::injection::FieldValue> roots) {
    using korvex::injection::FieldValue;
    std::set<const korvex::injection::Injectable*> seen;
    while (!roots.empty()) {
        FieldValue value = roots.back();
        roots.pop_back();
        if (!value.isObject() || !seen.insert(value.object().get()).second) {
            continue;
        }
        const auto* d = gantry::TypeUtility::getTypeDescription(value);
        for (const auto& m : d->members) {
            if (!m.get || !m.setValue) {
                continue;
            }
            FieldValue held = m.get(*value.object());
            if (held.isObject()) {
                roots.push_back(held);
                try {
                    m.setValue(*value.object(), FieldValue());
                } catch (...) {
                }
            }
        }
        if (d->keyed && d->keyed->keys && d->keyed->get && d->keyed->set) {
            for (const auto& key : d->keyed->keys(*value.object())) {
                FieldValue held = d->keyed->get(*value.object(), key);
                if (held.isObject()) {
                    roots.push_back(held);
                    d->keyed->set(*value.object(), key, FieldValue());
                }
            }
        }
    }
}

// The components of every entity in the root group.
inline std::vector<korvex::injection::FieldValue> everyComponent() {
    std::vector<korvex::injection::FieldValue> out;
    auto root = gantry::Gantry::rootGroup();
    for (std::int64_t i = 0; root && i < root->length(); ++i) {
        if (auto entity = std::dynamic_pointer_cast<gantry::IEntity>(root->getItem(i))) {
            for (const auto& c : entity->lookupComponentsByType("com.gantry.entity::IEntityComponent")) {
                out.emplace_back(c);
            }
        }
    }
    return out;
}

} // namespace gantryfuzz
