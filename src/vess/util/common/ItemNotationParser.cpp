/*
 * Reads item notation such as "wood*5,gem*1:3" into amounts, and expands scene rewards written
 * that way into one reward per item. Both public list functions cut the text at commas with
 * `split` and hand each piece to `parseEntry`.
 */
#include "vess/util/common/ItemNotationParser.h"

#include "vess/util/common/NotationNumber.h"

namespace vess::util::common {

namespace {

// Always returns at least one piece and keeps empty ones: "a,,b" gives "a", "" and "b". The pieces
// are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace

// A bare key counts as 1, "wood*5" sets all three amounts to 5, and "wood*2:5" gives minimum 2
// with amount and maximum 5.
ItemAmount ItemNotationParser::parseEntry(std::string_view piece) {
    auto parts = split(piece, '*');
    if (parts.size() == 1) {
        return ItemAmount(std::string(piece), 1, 1, 1);
    }
    std::string_view amountText = parts[1];
    if (amountText.find(':') == std::string_view::npos) {
        double v = NotationNumber::read(amountText);
        return ItemAmount(std::string(parts[0]), v, v, v);
    }
    auto range = split(amountText, ':');
    double lo = NotationNumber::read(range[0]);
    // The colon found above guarantees a second part, though it may be empty.
    double hi = NotationNumber::read(range[1]);
    return ItemAmount(std::string(parts[0]), hi, lo, hi);
}

ItemAmount::List ItemNotationParser::parse(std::string_view toBeParsed) {
    ItemAmount::List out;
    // Without this, `split` would yield one empty piece and so an entry with an empty key.
    if (toBeParsed.empty()) {
        return out;
    }
    for (auto piece : split(toBeParsed, ',')) {
        out.push_back(std::make_shared<ItemAmount>(parseEntry(piece)));
    }
    return out;
}

std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> ItemNotationParser::processSceneRewardVO(
    const std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>& rawList) {
    std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> out;
    for (const auto& row : rawList) {
        if (!row || !row->rewardTypeKey) {
            continue;
        }
        // Amounts come from the text, not from the row's own fields. Each new reward repeats the
        // row's probability and scene, and the row itself is not changed.
        for (auto piece : split(*row->rewardTypeKey, ',')) {
            ItemAmount item = parseEntry(piece);
            auto reward = std::make_shared<backend::VO::SceneRewardVO>();
            reward->rewardTypeKey = item.itemKey;
            reward->amount = NotationNumber::toInt(item.amount);
            reward->min_amount = NotationNumber::toInt(item.minAmount);
            reward->max_amount = NotationNumber::toInt(item.maxAmount);
            reward->probability = row->probability;
            reward->scene = row->scene;
            out.push_back(std::move(reward));
        }
    }
    return out;
}

} // namespace vess::util::common
