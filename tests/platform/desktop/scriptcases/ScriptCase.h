// A game script with what its run must show, read from the script's own header lines: the server
// it plays against, the exit code, the printed lines and the pictures. The CTest loop runs one
// case per script through the runner beside this file; the program tests that check more than
// that (the server's records, several runs) run the script the same way and add their own checks.
//
// Header lines are comments, so the game skips them; each is `# KEY: VALUE` with one of these keys:
//   server: OPTIONS        the local server's options (`--new-players new`, `--tracking`, `--faults`)
//   frames: N              the run's frames (7200 unless given)
//   args: OPTIONS          more options of the game (`--size 960x640`)
//   exit: N                the exit code (0 unless given); a script with an `exit` is a loop case
//   timeout: SECONDS       CTest's limit for the case
//   run-by: TEST           no loop case: that program test runs the script and checks more
//   expect: LINE           a printed line, after the line the previous `expect` or `then` found
//   then: LINE             the line right after the previous one found
//   then-match: REGEX      as `then`, the line matching the whole expression
//   first-match: REGEX     the first printed line, matching the whole expression
//   expect-match: REGEX    as `expect`, the line matching the whole expression
//   last: LINE             the last printed line
//   last-match: REGEX      the last printed line, matching the whole expression
//   absent: TEXT           printed nowhere on standard output
//   stderr: TEXT           on standard error (`{script}` stands for the script's path)
//   stderr-absent: TEXT    nowhere on standard error
//   finish: SCENE [above N]  a scene's finish line, then its tally's with the same total (above N)
//   shot: NAME             the shot NAME.png was written
//   golden: NAME FILE TOLERANCE PERCENT%   the shot against FILE (beside the script), each channel
//                          within TOLERANCE on all but PERCENT % of the pixels (VESS_UPDATE_GOLDEN=1
//                          writes FILE again; look at it before committing it)
//   pixels: NAME X Y W H RRGGBB TOLERANCE all|none|above P%|below P%   the share of the rectangle's
//                          pixels within TOLERANCE of the colour
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/scriptcases/ProgramRun.h"
#include "platform/render/PixelImage.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"

namespace scriptcases {

class ScriptCase {
public:
    // The header of the script at `path`; a header line that does not read names itself in error().
    explicit ScriptCase(std::filesystem::path path) : path_(std::move(path)) {
        std::ifstream in(path_);
        if (!in) {
            error_ = "cannot read " + path_.string();
            return;
        }
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            read(line, number);
        }
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::vector<std::string>& serverOptions() const { return server_; }

    // The game's options for a run of the script with its application folder and storage.
    [[nodiscard]] std::vector<std::string> runArguments(const std::string& appDir,
                                                        const std::string& storageDir) const {
        std::vector<std::string> args = {
            "--app-dir", appDir,     "--storage-dir", storageDir, "--size",
            "480x320",   "--script", path_.string(),  "--frames", std::to_string(frames_)};
        args.insert(args.end(), args_.begin(), args_.end());
        return args;
    }

    // What the run that exited with `code`, printed `out` and `err` and wrote its shots into
    // `shots` did against the header: one line per broken check, none when all hold.
    [[nodiscard]] std::vector<std::string> failures(int code, const std::string& out, const std::string& err,
                                                    const std::filesystem::path& shots) const {
        std::vector<std::string> failed;
        if (!error_.empty()) {
            return {error_};
        }
        if (code != exit_) {
            failed.push_back("exit code " + std::to_string(code) + ", not " + std::to_string(exit_));
        }
        std::vector<std::string> lines;
        {
            std::istringstream in(out);
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
        }
        const std::string last = lines.empty() ? std::string() : lines.back();
        std::size_t next = 0; // where the next `expect` looks from
        for (const auto& c : checks_) {
            const std::string where = path_.filename().string() + ":" + std::to_string(c.line) + ": " +
                                      c.key + ": " + c.value + ": ";
            if (c.key == "expect" || c.key == "expect-match") {
                std::size_t at = next;
                while (at < lines.size() && !lineMatches(c, lines[at])) {
                    ++at;
                }
                if (at == lines.size()) {
                    failed.push_back(where + "not printed" +
                                     (next > 0 ? " after line " + std::to_string(next) : ""));
                } else {
                    next = at + 1;
                }
            } else if (c.key == "then" || c.key == "then-match") {
                if (next >= lines.size() || !lineMatches(c, lines[next])) {
                    failed.push_back(where + "the next line is \"" +
                                     (next < lines.size() ? lines[next] : std::string("(none)")) + "\"");
                } else {
                    ++next;
                }
            } else if (c.key == "first-match") {
                if (lines.empty() || !lineMatches(c, lines.front())) {
                    failed.push_back(where + "the first line is \"" + (lines.empty() ? "" : lines.front()) +
                                     "\"");
                }
            } else if (c.key == "last" || c.key == "last-match") {
                if (!lineMatches(c, last)) {
                    failed.push_back(where + "the last line is \"" + last + "\"");
                }
            } else if (c.key == "absent") {
                if (out.find(c.value) != std::string::npos) {
                    failed.push_back(where + "printed");
                }
            } else if (c.key == "stderr" || c.key == "stderr-absent") {
                std::string text = c.value;
                const auto mark = text.find("{script}");
                if (mark != std::string::npos) {
                    text.replace(mark, 8, path_.string());
                }
                if ((err.find(text) != std::string::npos) != (c.key == "stderr")) {
                    failed.push_back(where +
                                     (c.key == "stderr" ? "not on standard error" : "on standard error"));
                }
            } else if (c.key == "finish") {
                checkFinish(c, out, where, failed);
            } else if (c.key == "shot") {
                if (!std::filesystem::exists(shots / (c.value + ".png"))) {
                    failed.push_back(where + "no such shot");
                }
            } else if (c.key == "golden" || c.key == "pixels") {
                const auto w = words(c.value);
                const auto image = shot(shots, w[0], where, failed);
                if (image.width == 0) {
                    continue;
                }
                if (c.key == "golden") {
                    checkGolden(w, image, where, failed);
                } else {
                    checkPixels(w, image, where, failed);
                }
            }
        }
        return failed;
    }

private:
    struct Check {
        std::string key;
        std::string value;
        int line = 0;
    };

    void read(const std::string& line, int number) {
        static const std::regex header(R"(^# ([a-z-]+): (.*)$)");
        std::smatch m;
        if (!std::regex_match(line, m, header)) {
            return;
        }
        const std::string key = m[1];
        const std::string value = m[2];
        static const std::vector<std::string> checks = {
            "expect", "then",   "then-match",    "expect-match", "first-match", "last",   "last-match",
            "absent", "stderr", "stderr-absent", "finish",       "shot",        "golden", "pixels"};
        const auto bad = [&](const std::string& why) {
            if (error_.empty()) {
                error_ = path_.string() + ":" + std::to_string(number) + ": " + why + ": " + line;
            }
        };
        try {
            if (key == "server") {
                server_ = words(value);
            } else if (key == "args") {
                args_ = words(value);
                (void)runSize();
            } else if (key == "frames") {
                frames_ = std::stoi(value);
            } else if (key == "exit") {
                exit_ = std::stoi(value);
            } else if (key == "timeout" || key == "run-by") {
                // Read by the CMake that makes the cases.
            } else if (std::find(checks.begin(), checks.end(), key) != checks.end()) {
                validate(key, value);
                checks_.push_back({key, value, number});
            }
            // Any other key is a plain comment that happens to read like one ("# tapped: ...").
        } catch (const std::exception& e) {
            bad(e.what());
        }
    }

    // Throws what is wrong with a check's value, so that a bad header is an error before any run.
    static void validate(const std::string& key, const std::string& value) {
        const auto w = words(value);
        const auto percent = [](const std::string& p) {
            if (p.size() < 2 || p.back() != '%') {
                throw std::invalid_argument("not a percentage: " + p);
            }
            (void)std::stoi(p);
        };
        if (key.size() > 6 && key.substr(key.size() - 6) == "-match") {
            (void)std::regex(value);
        } else if (key == "finish") {
            if (!(w.size() == 1 || (w.size() == 3 && w[1] == "above"))) {
                throw std::invalid_argument("not SCENE [above N]");
            }
            if (w.size() == 3) {
                (void)std::stoll(w[2]);
            }
        } else if (key == "golden") {
            if (w.size() != 4) {
                throw std::invalid_argument("not NAME FILE TOLERANCE PERCENT%");
            }
            (void)std::stoi(w[2]);
            percent(w[3]);
        } else if (key == "pixels") {
            const bool share = w.size() == 9 && (w[7] == "above" || w[7] == "below");
            if (!(share || (w.size() == 8 && (w[7] == "all" || w[7] == "none")))) {
                throw std::invalid_argument("not NAME X Y W H RRGGBB TOLERANCE all|none|above P%|below P%");
            }
            for (int i = 1; i <= 4; ++i) {
                (void)std::stoi(w[i]);
            }
            (void)std::stoul(w[5], nullptr, 16);
            (void)std::stoi(w[6]);
            if (share) {
                percent(w[8]);
            }
        } else if (value.empty()) {
            throw std::invalid_argument("empty");
        }
    }

    static std::vector<std::string> words(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> all;
        for (std::string w; in >> w;) {
            all.push_back(w);
        }
        return all;
    }

    static bool lineMatches(const Check& c, const std::string& line) {
        if (c.key.size() > 6 && c.key.substr(c.key.size() - 6) == "-match") {
            return std::regex_match(line, std::regex(c.value));
        }
        return line == c.value;
    }

    static void checkFinish(const Check& c, const std::string& out, const std::string& where,
                            std::vector<std::string>& failed) {
        const auto w = words(c.value);
        const std::string finish = finishLineOf(out);
        const std::string head = "scene " + (w.empty() ? std::string() : w[0]) + " finished: total ";
        if (finish.rfind(head, 0) != 0) {
            failed.push_back(where + finish);
            return;
        }
        if (w.size() == 3 && w[1] == "above" && std::stoll(finish.substr(head.size())) <= std::stoll(w[2])) {
            failed.push_back(where + "the total is not above " + w[2] + ": " + finish);
        }
    }

    [[nodiscard]] platform::render::PixelImage shot(const std::filesystem::path& shots,
                                                    const std::string& name, const std::string& where,
                                                    std::vector<std::string>& failed) const {
        std::string error;
        auto image = platform::render::PixelImage::loadPng((shots / (name + ".png")).string(), &error);
        const auto size = runSize();
        if (image.width != size.first || image.height != size.second) {
            failed.push_back(where + "the shot is " + std::to_string(image.width) + "x" +
                             std::to_string(image.height) + ", not the run's size " + error);
            return {};
        }
        return image;
    }

    // The window's size the run asked for (the last --size among its options).
    [[nodiscard]] std::pair<int, int> runSize() const {
        std::string size = "480x320";
        for (std::size_t i = 0; i + 1 < args_.size(); ++i) {
            size = args_[i] == "--size" ? args_[i + 1] : size;
        }
        return {std::stoi(size), std::stoi(size.substr(size.find('x') + 1))};
    }

    // `w`: the golden line's words; `image`: its shot.
    void checkGolden(const std::vector<std::string>& w, const platform::render::PixelImage& image,
                     const std::string& where, std::vector<std::string>& failed) const {
        const auto result = testsupport::matchesPicture(
            image, path_.parent_path() / w[1], std::stoi(w[2]),
            static_cast<int>(static_cast<long long>(image.width) * image.height * std::stoi(w[3]) / 100));
        if (!result) {
            failed.push_back(where + result.message());
        }
    }

    // `w`: the pixels line's words; `image`: its shot.
    static void checkPixels(const std::vector<std::string>& w, const platform::render::PixelImage& image,
                            const std::string& where, std::vector<std::string>& failed) {
        const int x0 = std::stoi(w[1]), y0 = std::stoi(w[2]), width = std::stoi(w[3]),
                  height = std::stoi(w[4]);
        const std::uint32_t colour = 0xFF000000u | static_cast<std::uint32_t>(std::stoul(w[5], nullptr, 16));
        const int tolerance = std::stoi(w[6]);
        if (x0 < 0 || y0 < 0 || x0 + width > image.width || y0 + height > image.height) {
            failed.push_back(where + "the rectangle leaves the shot");
            return;
        }
        long long near = 0;
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                near += testsupport::pixelNear(image, x, y, colour, tolerance) ? 1 : 0;
            }
        }
        const long long all = static_cast<long long>(width) * height;
        const std::string rule = w[7];
        bool holds = false;
        if (rule == "all") {
            holds = near == all;
        } else if (rule == "none") {
            holds = near == 0;
        } else {
            // Compared in hundredths of the rectangle, so that "below 10%" means fewer than a tenth.
            const long long percent = std::stoll(w[8]);
            holds = rule == "above" ? near * 100 > all * percent : near * 100 < all * percent;
        }
        if (!holds) {
            failed.push_back(where + std::to_string(near) + " of " + std::to_string(all) + " pixels near it");
        }
    }

    std::filesystem::path path_;
    std::string error_;
    std::vector<std::string> server_;
    std::vector<std::string> args_;
    int frames_ = 7200;
    int exit_ = 0;
    std::vector<Check> checks_;
};

} // namespace scriptcases
