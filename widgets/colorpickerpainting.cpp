#include "widgets/colorpickerpainting.h"

#include <QPainter>

namespace ColorPickerPainting {

QRect StrokeRect(int x1, int y1, int x2, int y2)
{
    // A stroked QRect covers one pixel more than its size on each axis.
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

void DrawFocusFrame(QPainter& painter, int w, int h)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(StrokeRect(0, 0, w - 2, h - 2));
}

} // namespace ColorPickerPainting
