/*
 * Drives the "..." button that closes the colour popup's grid. A mouse press, or Space, Return or
 * Enter, sinks its frame. The matching release raises the frame again and emits clicked(). Arrow
 * keys go unchanged to the parent widget. Painting draws three dots that shift by one pixel while
 * the frame is sunken.
 */
#include "widgets/colorpickerbutton.h"

#include "widgets/colorpickerpainting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

bool IsActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

ColorPickerButton::ColorPickerButton(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel);
}

void ColorPickerButton::SetShadowAndRepaint(QFrame::Shadow shadow, bool now)
{
    setFrameShadow(shadow);
    // On release the frame is repainted at once, before clicked() runs its slot, which may open a
    // modal colour dialog. Presses and focus changes only schedule an update.
    if (now)
        repaint();
    else
        update();
}

void ColorPickerButton::mousePressEvent(QMouseEvent* /*event*/)
{
    SetShadowAndRepaint(QFrame::Sunken, false);
}

void ColorPickerButton::mouseMoveEvent(QMouseEvent* /*event*/)
{
    // Moving the pointer over the button gives it the focus, so paintEvent draws the focus frame.
    setFocus();
    update();
}

void ColorPickerButton::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    SetShadowAndRepaint(QFrame::Raised, true);
    emit clicked();
}

void ColorPickerButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Activation keys act here like a mouse press and in keyReleaseEvent like a release. Arrows
    // reach the parent, whose keyPressEvent moves the focus among the cells.
    if (IsActivationKey(key))
        SetShadowAndRepaint(QFrame::Sunken, false);
    else if (IsArrowKey(key) && parentWidget())
        QApplication::sendEvent(parentWidget(), event);
    else
        QFrame::keyPressEvent(event);
}

void ColorPickerButton::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (IsActivationKey(key)) {
        SetShadowAndRepaint(QFrame::Raised, true);
        emit clicked();
    } else if (IsArrowKey(key) && parentWidget()) {
        QApplication::sendEvent(parentWidget(), event);
    } else {
        QFrame::keyReleaseEvent(event);
    }
}

void ColorPickerButton::focusInEvent(QFocusEvent* event)
{
    // Both focus changes raise the frame, so a press whose release goes elsewhere does not leave
    // the button sunken.
    SetShadowAndRepaint(QFrame::Raised, false);
    QFrame::focusInEvent(event);
}

void ColorPickerButton::focusOutEvent(QFocusEvent* event)
{
    SetShadowAndRepaint(QFrame::Raised, false);
    QFrame::focusOutEvent(event);
}

void ColorPickerButton::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);

    QPainter p(this);
    p.fillRect(contentsRect(), palette().button());

    // The dots move by one pixel while the button is held down.
    const int shift = frameShadow() == QFrame::Sunken ? 1 : 0;
    // For a 24 x 21 button the middle dot is at (11, 10), or at (12, 11) when sunken. The outer
    // dots lie four pixels to each side of it.
    const int cx = shift + (width() - 1) / 2;
    const int cy = shift + (height() - 1) / 2;
    p.setPen(QPen(palette().buttonText().color(), 1));
    p.drawPoint(cx - 4, cy);
    p.drawPoint(cx, cy);
    p.drawPoint(cx + 4, cy);

    // The focus frame is drawn last, over the fill.
    if (hasFocus())
        ColorPickerPainting::DrawFocusFrame(p, width(), height());
}
