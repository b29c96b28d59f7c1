// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/browser/page_constants.h"

#include <emscripten.h>

#include <chrono>

#include "platform/picture/vga_picture.h"
#include "platform/speaker/render_ahead.h"
#include "platform/speaker/speaker_tuning.h"

// Creates Module.constants and the group's object on first use, so each call adds one name to its
// group; a repeated group and name overwrites the earlier value.
EM_JS(void, lexi_page_constant, (const char* group, const char* name, double value), {
  const constants = Module.constants = Module.constants || {};
  const named = constants[UTF8ToString(group)] = constants[UTF8ToString(group)] || {};
  named[UTF8ToString(name)] = value;
});

namespace platform::browser {
namespace {

// A duration as fractional milliseconds, so 2500 microseconds gives 2.5 rather than being cut to
// 2.
constexpr double Ms(std::chrono::nanoseconds time) { return std::chrono::duration<double, std::milli>(time).count(); }

struct PageConstant {
  const char* group;
  const char* name;
  double value;
};

// Each row becomes Module.constants[group][name]; several rows share a group, and every value
// crosses as a double because the page reads it as a JavaScript number.
constexpr PageConstant kPageConstants[] = {
    {"speaker", "sampleRate", sound::kSampleRate},
    {"speaker", "minChangeGapMs", Ms(sound::kMinChangeGap)},
    {"speaker", "maxSlewMs", Ms(sound::kMaxSlewPerBuffer)},
    {"speaker", "smallestBlockMs", Ms(sound::kSmallestBlock)},
    {"speaker", "queueAheadMs", Ms(sound::kQueueAhead)},
    {"speaker", "pumpEveryMs", Ms(sound::kPumpEvery)},
    {"picture", "width", picture::kPictureWidth},
    {"picture", "height", picture::kPictureHeight},
    {"picture", "borderWidth", picture::kBorderWidth},
    {"picture", "borderHeight", picture::kBorderHeight},
    {"picture", "cellHeight", picture::kCellHeight},
    {"picture", "activeWidth", picture::kActiveWidth},
};

}  // namespace

// One call into the page per row, in table order; calling it again rewrites the same values.
void TellPageConstants() {
  for (const PageConstant& constant : kPageConstants) lexi_page_constant(constant.group, constant.name, constant.value);
}

}  // namespace platform::browser
