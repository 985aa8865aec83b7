/*
 * Turns a dialogue text into Dialog records: parseDialogs cuts it into pieces and parseLine reads
 * each one on its own. Both cut with the same split helper, which keeps empty pieces.
 */
#include "vess/datatypes/Dialog.h"

#include "vess/datatypes/VessConversationTagEnum.h"

namespace vess::datatypes {

namespace {

// The separator must not be empty, or `from` would never advance and the loop would not end.
// "a###" gives "a" and "".
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(separator, from);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

} // namespace

Dialog Dialog::parseLine(const std::string& piece) {
    Dialog line;
    // Tested before the cut at colons, so a colon inside an action tag does not split it.
    if (auto action = VessConversationTagEnum::getCustomAction(piece)) {
        if (action->find(VessConversationTagEnum::SHOW_QOV_REVISIT_EFFECT) == std::string::npos) {
            line.character = ACTION_CHARACTER;
        }
        line.customAction = std::move(action);
        return line;
    }
    const auto fields = split(piece, ":");
    if (fields.size() == 1) {
        line.character = DEFAULT_CHARACTER;
        line.dialogText = piece;
        return line;
    }
    std::string character = fields[0];
    // "Old Wise Man" becomes "OldWise Man". The text after the colon keeps its leading blank.
    if (const auto blank = character.find(' '); blank != std::string::npos) {
        character.erase(blank, 1);
    }
    line.character = std::move(character);
    line.dialogText = fields[1];
    if (fields.size() > 2) {
        line.sfx = fields[2];
    }
    return line;
}

std::vector<Dialog> Dialog::parseDialogs(const std::string& text) {
    std::vector<Dialog> lines;
    for (const auto& piece : split(text, LINE_SEPARATOR)) {
        lines.push_back(parseLine(piece));
    }
    return lines;
}

} // namespace vess::datatypes
