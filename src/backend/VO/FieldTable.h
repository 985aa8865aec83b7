#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/amf/RecordFields.h"

namespace backend::VO {

// A record's wire fields in declared order, made of the platform's `RecordField`s. Unlike a fixed
// `RecordFields` list it can be built in steps, so a record that extends another appends the base's
// fields (through the base's `appendFields<T>`) before its own.
template <class T> class FieldTable {
public:
    template <class M, class B> FieldTable& add(std::string wireName, M B::*member) {
        fields_.emplace_back(std::move(wireName), member);
        return *this;
    }

    [[nodiscard]] const platform::amf::RecordField<T>* find(std::string_view name) const {
        for (const auto& f : fields_) {
            if (f.name == name) {
                return &f;
            }
        }
        return nullptr;
    }
    [[nodiscard]] auto begin() const { return fields_.begin(); }
    [[nodiscard]] auto end() const { return fields_.end(); }
    [[nodiscard]] std::size_t size() const { return fields_.size(); }

private:
    std::vector<platform::amf::RecordField<T>> fields_;
};

} // namespace backend::VO
