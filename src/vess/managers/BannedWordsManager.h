#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"
#include "vess/managers/StaticDataRequests.h"

namespace vess::managers {

// The words players may not use in texts other players see, from static data
// ("BannedWordsTypeVO", each held without white space and in lower case), with a check that a text
// holds none of them (plain substrings, any case) and a masking that replaces them.
//
// Filled once per process: a soft restart keeps the list (it withdraws a request still waiting).
class BannedWordsManager : public platform::Singleton<BannedWordsManager> {
    friend Singleton;

public:
    // Asks static data for the rows while the list is empty.
    void initialize();
    // False when the lower-cased text contains a banned word; an empty text is valid.
    [[nodiscard]] bool isStringValid(std::string_view str) const;
    // The text without "<" and ">", trimmed, each entry read as a pattern (ignoring case) replaced
    // by `replaceWith`. An entry that is empty or no valid pattern masks nothing (logged once).
    [[nodiscard]] std::string replaceBannedWord(std::string_view inputText,
                                                std::string_view replaceWith = "***") const;

    [[nodiscard]] const std::vector<std::string>& bannedWords() const { return words_; }

    void reset();
    void forgetProcessState();

private:
    BannedWordsManager() = default;
    void onRows(const StaticDataRequests::Records& rows);

    std::vector<std::string> words_;
    StaticDataRequests requests_;
    // Entries already reported as unusable for masking.
    mutable std::set<std::string> reported_;
};

} // namespace vess::managers
