#include "r51core/debug/Stats.h"

#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"

namespace r51core::debug {

Stats::Stats() = default;
Stats::~Stats() = default;
void Stats::onFrame() {}
void Stats::onClick(double) {}
void Stats::setUp() {}

} // namespace r51core::debug
