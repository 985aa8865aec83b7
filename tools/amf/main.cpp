// vess-amf: decodes an AMF0 value, an AMF3 value or a remoting packet to JSON, or encodes that JSON
// back to bytes. See README.md for the JSON form.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AmfJson.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/DecodeError.h"
#include "platform/amf/RemotingPacket.h"

namespace {

// Returns 2 so that a bad command line can end with "return usage()"; the help option calls it for
// the text alone and returns 0.
int usage() {
    std::cerr
        << "usage: vess-amf (--amf0 | --amf3 | --packet) [--encode] [-o OUTPUT] [INPUT]\n"
           "  decodes INPUT (or standard input) to JSON; with --encode reads that JSON and writes bytes\n";
    return 2;
}

// Uses istreambuf_iterator because it hands over raw characters. A formatted istream_iterator
// would skip whitespace and so drop bytes such as 0x20 or 0x0A from binary AMF.
std::vector<std::uint8_t> readAll(std::istream& in) {
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    std::string mode;
    bool encode = false;
    std::string input;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--amf0" || a == "--amf3" || a == "--packet") {
            // Keeps the name without its dashes ("--amf0" gives "amf0"), which the branches below
            // compare against. If several modes are given, the last one wins.
            mode = a.substr(2);
        } else if (a == "--encode") {
            encode = true;
        } else if (a == "-o" && i + 1 < argc) {
            // The extra step over the file name keeps the loop from taking it as INPUT. A trailing
            // "-o" with no name fails the bounds test and ends in usage() through the branch for
            // unknown options.
            output = argv[++i];
        } else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return usage();
        } else {
            // A lone "-" also lands here, and is read as standard input below.
            input = a;
        }
    }
    if (mode.empty()) {
        return usage();
    }
    std::vector<std::uint8_t> in;
    if (input.empty() || input == "-") {
        in = readAll(std::cin);
    } else {
        std::ifstream f(input, std::ios::binary);
        if (!f) {
            std::cerr << "vess-amf: cannot open " << input << "\n";
            return 1;
        }
        in = readAll(f);
    }
    // The result is collected whole before the output file is opened, so input that fails to
    // decode or encode leaves an existing file untouched.
    std::vector<std::uint8_t> outBytes;
    try {
        if (encode) {
            auto json = nlohmann::ordered_json::parse(in.begin(), in.end());
            if (mode == "packet") {
                outBytes = AmfJson::toPacket(json).encode();
            } else {
                auto value = AmfJson::toValue(json);
                // Only "amf0" and "amf3" can reach this choice: an empty mode was refused above
                // and "packet" took the other branch.
                outBytes = mode == "amf0" ? platform::amf::Amf0Writer::encode(value)
                                          : platform::amf::Amf3Writer::encode(value);
            }
        } else {
            nlohmann::ordered_json json;
            if (mode == "packet") {
                json = AmfJson::fromPacket(platform::amf::RemotingPacket::decode(in));
            } else {
                auto value = mode == "amf0" ? platform::amf::Amf0Reader::decode(in)
                                            : platform::amf::Amf3Reader::decode(in);
                json = AmfJson::fromValue(value);
            }
            // The replace handler turns invalid UTF-8 in a string into U+FFFD; with the default
            // handler dump would throw and no JSON would be written at all.
            std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
            outBytes.assign(text.begin(), text.end());
        }
    } catch (const platform::amf::DecodeError& e) {
        std::cerr << "vess-amf: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "vess-amf: " << e.what() << "\n";
        return 1;
    }
    if (output.empty()) {
        std::fwrite(outBytes.data(), 1, outBytes.size(), stdout);
    } else {
        std::ofstream f(output, std::ios::binary);
        f.write(reinterpret_cast<const char*>(outBytes.data()),
                static_cast<std::streamsize>(outBytes.size()));
        // One test covers both failures: a file that did not open leaves the stream failed, and
        // the write then does nothing.
        if (!f) {
            std::cerr << "vess-amf: cannot write " << output << "\n";
            return 1;
        }
    }
    return 0;
}
