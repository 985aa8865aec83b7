/*
 * Turns a form-encoded post body into a JSON record. viralsRecord splits the body at each & and
 * each pair at its first =, then passes both halves through formDecode. Splitting comes before
 * decoding, so an escaped & or = stays inside its value.
 */
#include "ViralsReceiver.h"

namespace gameserver {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string formDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A; the two digits are then skipped.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

nlohmann::json viralsRecord(const std::string& body) {
    nlohmann::json fields = nlohmann::json::object();
    bool keyMatches = false;
    std::size_t start = 0;
    while (!body.empty() && start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            const std::string name = formDecode(pair.substr(0, eq));
            const std::string value =
                eq == std::string::npos ? std::string() : formDecode(pair.substr(eq + 1));
            // The decoded name is compared, so an escaped spelling of it is masked too.
            if (name == "tovrin_key") {
                keyMatches = value == VIRALS_TEST_KEY;
                fields[name] = "<redacted>";
            } else {
                fields[name] = value;
            }
        }
        // After the last pair end is body.size(), so start passes the size and the loop stops.
        start = end + 1;
    }
    return {{"kind", "virals"}, {"fields", fields}, {"keyMatches", keyMatches}};
}

} // namespace gameserver
