#pragma once

// The main screen's font size, in points, as the size commands and the style
// sheets use it: always within kMinFontSize..kMaxFontSize, whatever a damaged
// settings file held.
constexpr int kMinFontSize = 10;
constexpr int kMaxFontSize = 200;

int ClampFontSize(int size);
// One step of a size command. The result is clamped also when size itself
// was out of range: a size of 0 steps to 10, not to 1.
int StepFontSize(int size, int step);
