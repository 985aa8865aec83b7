// The toolkit's layout: a column of label widgets laid out again after one child changes size.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"
#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;

// A widget showing one text, as the rows of a list do.
class LabelWidget : public vess::ui::UIComponentSprite {
public:
    LabelWidget(ConstructionKey key, std::string text) : UIComponentSprite(key), text_(std::move(text)) {}

protected:
    void onAssetsArrived() override {
        auto field = std::make_shared<platform::TextField>();
        field->setText(text_);
        field->setWidth(120);
        field->setHeight(18);
        platform::Sprite::addChild(field);
        UIComponentSprite::onAssetsArrived();
    }

private:
    std::string text_;
};

void BM_ColumnRelayout500(benchmark::State& state) {
    vess::ui::UILayoutManager::instance().reset();
    auto column = WaitingForAssetsSprite::create<vess::ui::ColumnContainer>();
    column->setSpacing(4);
    std::vector<std::shared_ptr<LabelWidget>> labels;
    for (int i = 0; i < 500; ++i) {
        labels.push_back(WaitingForAssetsSprite::create<LabelWidget>("Label " + std::to_string(i)));
        column->addChild(labels.back());
    }
    vess::ui::UILayoutManager::instance().validateStack();
    auto& changed = labels[250];
    double h = 18;
    for (auto _ : state) {
        // The child's resize reaches the ready column, which lays itself out before this returns.
        h = h == 18 ? 30 : 18;
        changed->setHeight(h);
        benchmark::DoNotOptimize(labels.back()->y());
    }
    state.counters["last_y"] = labels.back()->y();
}
BENCHMARK(BM_ColumnRelayout500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
