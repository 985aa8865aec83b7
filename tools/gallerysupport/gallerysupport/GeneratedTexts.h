#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace gallerysupport {

// The generated texts of the en_us locale, as the game reads them after its start-up.
inline std::string readGeneratedTexts(const std::filesystem::path& content) {
    std::ifstream in(content / "catalog/xml/en_us/text_manager_server.xml", std::ios::binary);
    if (!in) {
        throw std::runtime_error("the generated content has no en_us texts");
    }
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace gallerysupport
