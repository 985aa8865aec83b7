#include "r51core/debug/Stats.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/MainLoop.h"
#include "platform/core/SystemServices.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace r51core::debug {

namespace {

constexpr std::uint32_t YELLOW = 0xFFFF00, GREEN = 0x00FF00, CYAN = 0x00FFFF, RED = 0xFF0000;
constexpr double SAMPLE_MS = 250;

std::shared_ptr<platform::TextField> line(std::uint32_t color, double y) {
    auto t = std::make_shared<platform::TextField>();
    t->setDefaultTextFormat(platform::TextFormat("_sans", 9, color));
    t->setSelectable(false);
    t->setWidth(Stats::WIDTH);
    t->setHeight(12);
    t->setY(y);
    return t;
}

// The shortest form of a number: no trailing zeros.
std::string shortest(double v) {
    std::ostringstream out;
    out.precision(15);
    out << v;
    return out.str();
}

double now() {
    return platform::MainLoop::instance().now();
}

} // namespace

Stats::Stats() {
    added_ = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { setUp(); });
}

Stats::~Stats() = default;

void Stats::setUp() {
    if (setUpDone_) {
        return;
    }
    setUpDone_ = true;
    graphics()->beginFill(BACKGROUND);
    graphics()->drawRect(0, 0, WIDTH, 40);
    graphics()->endFill();

    // The runtime's version, its first word over its second, while the pointer is over the panel.
    auto versionBox = std::make_shared<platform::Sprite>();
    versionBox->graphics()->beginFill(BACKGROUND);
    versionBox->graphics()->drawRect(0, 0, WIDTH, 30);
    versionBox->graphics()->endFill();
    versionBox->setY(90);
    versionBox->setVisible(false);
    auto versionText = line(0xFFFFFF, 0);
    versionText->setMultiline(true);
    versionText->setHeight(30);
    std::istringstream words(platform::Capabilities::version());
    std::string first, second;
    words >> first >> second;
    versionText->setText(first + "\n" + second);
    versionBox->addChild(versionText);
    addChild(versionBox);

    fpsText_ = line(YELLOW, 0);
    msText_ = line(GREEN, 10);
    memText_ = line(CYAN, 20);
    fpsText_->setText("FPS: ");
    msText_->setText("MS: ");
    memText_->setText("MEM: ");
    addChild(fpsText_);
    addChild(msText_);
    addChild(memText_);

    graph_ = std::make_shared<platform::BitmapData>(WIDTH, GRAPH_HEIGHT, false, 0xFF000000 | BACKGROUND);
    auto graphView = std::make_shared<platform::Bitmap>(graph_);
    graphView->setY(40);
    addChild(graphView);

    sampleTime_ = now();
    previousFrame_ = sampleTime_;
    frame_ = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
    click_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) {
            onClick(m->localY);
        }
    });
    auto show = [versionBox](bool on) { versionBox->setVisible(on); };
    over_ = addEventListener(platform::MouseEvent::ROLL_OVER, [show](platform::Event&) { show(true); });
    out_ = addEventListener(platform::MouseEvent::ROLL_OUT, [show](platform::Event&) { show(false); });
}

void Stats::onFrame() {
    if (!setUpDone_) {
        return;
    }
    const double t = now();
    ++frames_;
    if (t - sampleTime_ > SAMPLE_MS) {
        sampleTime_ = t;
        // Not exactly 1/1048576: the panel's megabytes have always been read with this factor.
        memory_ =
            std::round(static_cast<double>(platform::SystemServices::totalMemory()) * 9.54e-7 * 1000) / 1000;
        const platform::Stage* s = stage();
        const double rate = s != nullptr ? s->frameRate() : 0;
        const int fpsBar =
            s != nullptr && rate > 0 ? static_cast<int>(std::min(50.0, 50 / rate * frames_)) : 0;
        const double memBar = std::min(50.0, std::sqrt(std::sqrt(memory_ * 5000))) - 2;

        // One pixel to the right; the bitmap has no scroll of its own.
        for (int x = WIDTH - 1; x > 0; --x) {
            for (int y = 0; y < GRAPH_HEIGHT; ++y) {
                graph_->setPixel32(x, y, graph_->getPixel32(x - 1, y));
            }
        }
        graph_->fillRect(platform::Rectangle{0, 0, 1, GRAPH_HEIGHT}, 0xFF000000 | BACKGROUND);
        const double frameMs = t - previousFrame_;
        if (frameMs > 100) {
            graph_->fillRect(platform::Rectangle{0, 0, 1, GRAPH_HEIGHT}, 0xFF000000 | RED);
        }
        auto dot = [this](double row, std::uint32_t color) {
            const int y = static_cast<int>(row);
            if (y >= 0 && y < GRAPH_HEIGHT) {
                graph_->setPixel(0, y, color);
            }
        };
        dot(GRAPH_HEIGHT - fpsBar, YELLOW);
        dot(GRAPH_HEIGHT - std::floor(frameMs / 2), GREEN);
        dot(GRAPH_HEIGHT - memBar, CYAN);

        fpsText_->setText("FPS: " + std::to_string(4 * frames_) + " / " + shortest(rate));
        memText_->setText("MEM: " + shortest(memory_));
        frames_ = 0;
    }
    msText_->setText("MS: " + shortest(t - previousFrame_));
    previousFrame_ = t;
}

void Stats::onClick(double localY) {
    platform::Stage* s = stage();
    if (s == nullptr) {
        return;
    }
    const double rate = localY > height() * 0.35 ? s->frameRate() - 1 : s->frameRate() + 1;
    s->setFrameRate(rate);
    fpsText_->setText("FPS: " + std::to_string(frames_) + " / " + shortest(s->frameRate()));
}

} // namespace r51core::debug
