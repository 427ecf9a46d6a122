/*
 * Paints one colour cell: a black outline filled with the colour, a grey ring while marked
 * selected, and a black focus frame while focused. A mouse release marks the cell and emits
 * selected(). The popup answers that signal by unmarking the other cells.
 */
#include "widgets/colorpickeritem.h"

#include "widgets/colorpickerpainting.h"

#include <QMouseEvent>
#include <QPainter>

ColorPickerItem::ColorPickerItem(const QColor& color, const QString& text, int cellSize, QWidget* parent)
    : QFrame(parent)
    , m_color(color)
    , m_text(text)
{
    setToolTip(m_text);
    // The size derives from cellSize with integer division: 10 gives 24 x 21 pixels, and 7 gives
    // 16 x 14.
    setFixedWidth(cellSize * 24 / 10);
    setFixedHeight(cellSize * 21 / 10);
}

void ColorPickerItem::SetSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ColorPickerItem::setColor(const QColor& color, const QString& text)
{
    m_color = color;
    m_text = text;
    setToolTip(m_text);
    update();
}

void ColorPickerItem::mousePressEvent(QMouseEvent* /*event*/)
{
    setFocus();
    update();
}

void ColorPickerItem::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    // Only the flag is set here; the popup's handler of selected() calls SetSelected, which
    // repaints.
    m_selected = true;
    emit selected();
}

void ColorPickerItem::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with a button held moves the focus along the cells.
    if (event->buttons() != Qt::NoButton) {
        setFocus();
        update();
    }
}

void ColorPickerItem::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const int w = width();
    const int h = height();

    if (m_selected) {
        p.setPen(Qt::gray);
        // For a 24 x 21 cell the grey ring covers (1, 1) to (21, 18) and the focus frame covers
        // (0, 0) to (22, 19).
        p.drawRect(ColorPickerPainting::StrokeRect(1, 1, w - 3, h - 3));
    }
    p.setPen(Qt::black);
    p.drawRect(ColorPickerPainting::StrokeRect(3, 3, w - 5, h - 5));
    p.fillRect(QRect(QPoint(4, 4), QPoint(w - 5, h - 5)), m_color);
    if (hasFocus())
        ColorPickerPainting::DrawFocusFrame(p, w, h);
}
