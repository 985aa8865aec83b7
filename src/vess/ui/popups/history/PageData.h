#pragma once

#include <memory>
#include <string>
#include <variant>

namespace vess::ui::popups::history {

// A record given to a page as its data, shared by reference. Two records are the same object or
// they differ, unless the record's class offers its own comparison (as PopupViewData does).
class PageRecord {
public:
    virtual ~PageRecord() = default;
    // Asked only with a record of the same exact class.
    [[nodiscard]] virtual bool equals(const PageRecord& other) const { return this == &other; }
};

// A page's data: nothing, a plain value (flag, number, text) compared by value, or a record
// compared by identity or by its own comparison.
class PageData {
public:
    PageData() = default;
    PageData(std::nullptr_t) {}
    PageData(bool value) : value_(value) {}
    PageData(double value) : value_(value) {}
    PageData(int value) : value_(static_cast<double>(value)) {}
    PageData(const char* value) : value_(std::string(value ? value : "")) {}
    PageData(std::string value) : value_(std::move(value)) {}
    PageData(std::shared_ptr<PageRecord> record) {
        if (record) {
            value_ = std::move(record);
        }
    }

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    [[nodiscard]] const std::shared_ptr<PageRecord>* record() const {
        return std::get_if<std::shared_ptr<PageRecord>>(&value_);
    }
    // The record when it is a T, else null.
    template <class T> [[nodiscard]] std::shared_ptr<T> as() const {
        auto* r = record();
        return r ? std::dynamic_pointer_cast<T>(*r) : nullptr;
    }
    [[nodiscard]] const std::string* text() const { return std::get_if<std::string>(&value_); }
    [[nodiscard]] const double* number() const { return std::get_if<double>(&value_); }

    // Both null, the same record, or equal plain values of one kind.
    [[nodiscard]] static bool sameValue(const PageData& a, const PageData& b);
    // sameValue, else two records of the same exact class compared by the first one's equals.
    [[nodiscard]] static bool equal(const PageData& a, const PageData& b);

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<PageRecord>> value_;
};

} // namespace vess::ui::popups::history
