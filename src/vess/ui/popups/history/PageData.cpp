/*
 * Compares page data at two levels: strict sameness, then a record's own comparison.
 */
#include "vess/ui/popups/history/PageData.h"

#include <typeinfo>

namespace vess::ui::popups::history {

bool PageData::sameValue(const PageData& a, const PageData& b) {
    // Kinds never mix: true differs from the number 1, while int 1 and double 1.0 match, both
    // being stored as double.
    if (a.value_.index() != b.value_.index()) {
        return false;
    }
    if (auto* ra = a.record()) {
        return ra->get() == b.record()->get();
    }
    // The same kind of plain value (or both null): by value.
    return a.value_ == b.value_;
}

bool PageData::equal(const PageData& a, const PageData& b) {
    if (sameValue(a, b)) {
        return true;
    }
    auto* ra = a.record();
    auto* rb = b.record();
    if (ra == nullptr || rb == nullptr) {
        return false;
    }
    const PageRecord& first = **ra;
    const PageRecord& second = **rb;
    // The exact class is checked first, so an equals override may cast its argument to its own
    // class.
    return typeid(first) == typeid(second) && first.equals(second);
}

} // namespace vess::ui::popups::history
