#pragma once

#include <QRect>

class QPainter;

// Drawing helpers shared by the colour picker's cells and buttons, whose
// outlines are given by their inclusive corner pixels.
namespace ColorPickerPainting {

// The rectangle to stroke with a one-pixel pen so that its outline covers
// exactly the pixels from (x1, y1) to (x2, y2).
QRect StrokeRect(int x1, int y1, int x2, int y2);

// The black focus outline around a w x h cell, from (0, 0) to (w - 2, h - 2).
void DrawFocusFrame(QPainter& painter, int w, int h);

} // namespace ColorPickerPainting
