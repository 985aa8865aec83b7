#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vess::viz {

// The arguments a console command receives, as typed. A callable has no arity to inspect, so a
// command declares its parameters when it is registered, and the accessors convert the text the
// way the runtime converts it (a word gives 0 for an integer).
class VIZCommandArgs {
public:
    explicit VIZCommandArgs(std::vector<std::string> texts) : texts_(std::move(texts)) {}

    [[nodiscard]] std::size_t size() const { return texts_.size(); }
    [[nodiscard]] std::string text(std::size_t i) const { return i < texts_.size() ? texts_[i] : ""; }
    // NaN for a text that is no number.
    [[nodiscard]] double number(std::size_t i) const;
    // 0 for a text that is no number; the fraction is cut.
    [[nodiscard]] int integer(std::size_t i) const;

private:
    std::vector<std::string> texts_;
};

// What a command answers: a response text, CONSOLE_NO_RESPONSE to print nothing, or nothing at
// all, which prints as "null".
using VIZCommandCallback = std::function<std::optional<std::string>(const VIZCommandArgs&)>;

struct VIZCommandParams {
    std::size_t required = 0;
    std::size_t declared = 0;
};

struct VIZCommand {
    VIZCommandCallback callback;
    VIZCommandParams params;
    std::string description;
    std::string displayName;
};

} // namespace vess::viz
