/*
 * Holds a normalised word list, filled once from static data, and uses it in two different ways.
 * The validity check searches for each entry as a plain substring, while the masking compiles each
 * entry as a regular expression and replaces what it matches. Both work on copies of the text they
 * are given. Entries that can't serve for masking are remembered, so that each is logged a single
 * time.
 */
#include "vess/managers/BannedWordsManager.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "backend/VO/BannedWordsTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "vess/datatypes/VOEnum.h"

namespace vess::managers {

namespace {
std::string lowered(std::string_view text) {
    std::string out(text);
    // The parameter is an unsigned char because `std::tolower` is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

void BannedWordsManager::initialize() {
    if (!words_.empty()) {
        return;
    }
    requests_.request(datatypes::VOEnum::BANNED_WORDS, this, &BannedWordsManager::onRows);
}

void BannedWordsManager::onRows(const StaticDataRequests::Records& rows) {
    // The same rows handed over again (a second request answered) change nothing.
    if (!words_.empty()) {
        return;
    }
    for (const auto& row : VessXmlStaticDataManager::recordsOf<backend::VO::BannedWordsTypeVO>(rows)) {
        std::string word = backend::VO::textOf(row->banned_word);
        // All white space goes, inside the word as well as around it: " Foo Bar" is stored as
        // "foobar".
        std::erase_if(word, isSpace);
        word = lowered(word);
        // Normalised in place, as the rows are shared with the rest of the game.
        row->banned_word = word;
        words_.push_back(std::move(word));
    }
}

bool BannedWordsManager::isStringValid(std::string_view str) const {
    if (str.empty()) {
        return true;
    }
    const std::string text = lowered(str);
    // Word boundaries play no part: an entry "cat" also makes "Concatenate" invalid.
    return std::none_of(words_.begin(), words_.end(),
                        [&](const std::string& word) { return text.find(word) != std::string::npos; });
}

std::string BannedWordsManager::replaceBannedWord(std::string_view inputText,
                                                  std::string_view replaceWith) const {
    std::string text(inputText);
    // Brackets go before the trimming, so that blanks they enclosed are trimmed too: "< hi >"
    // becomes " hi " and then "hi".
    std::erase_if(text, [](char c) { return c == '<' || c == '>'; });
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    // For a text of blanks alone, `first` is the end and `last` the beginning, so the comparison
    // below fails and yields an empty text instead of a reversed range.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    text = first < last ? std::string(first, last) : std::string();
    if (text.empty()) {
        return text;
    }
    for (const auto& word : words_) {
        if (word.empty()) {
            // An empty pattern would put the mask between every two letters.
            if (reported_.insert(word).second) {
                platform::DebugOutput::write(platform::TraceLevel::Warning,
                                             "banned words: an empty entry masks nothing");
            }
            continue;
        }
        try {
            // Characters special to patterns keep their meaning here: an entry "a.c" masks "abc"
            // as well. In the replacement text "$" is special too, as in "$&" for the matched
            // part. Each pass works on the result of the one before.
            const std::regex pattern(word, std::regex::ECMAScript | std::regex::icase);
            text = std::regex_replace(text, pattern, std::string(replaceWith));
        } catch (const std::regex_error&) {
            if (reported_.insert(word).second) {
                platform::DebugOutput::write(platform::TraceLevel::Warning,
                                             "banned words: \"" + word +
                                                 "\" is no pattern and masks nothing");
            }
        }
    }
    return text;
}

void BannedWordsManager::reset() {
    requests_.withdraw();
}

void BannedWordsManager::forgetProcessState() {
    requests_.withdraw();
    words_.clear();
    reported_.clear();
}

} // namespace vess::managers
