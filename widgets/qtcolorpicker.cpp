#include "widgets/qtcolorpicker.h"

#include "widgets/colorpickeritem.h"
#include "widgets/colorpickerpainting.h"
#include "widgets/colorpickerpopup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <map>

namespace {

// The named colours offered: the toolkit's list without "transparent" and
// without the "...gray" spellings, whose "...grey" twins stay.
QStringList OfferedColorNames()
{
    QStringList names;
    const QStringList all = QColor::colorNames();
    for (const QString& name : all) {
        if (name != QLatin1String("transparent") && !name.endsWith(QLatin1String("gray")))
            names << name;
    }
    return names;
}

// Interleaves the bits of blue, green and red, blue highest, so that sorting
// by the key walks the colour cube along a curve that keeps neighbours close.
quint32 ColorKey(const QColor& color)
{
    const quint32 r = quint32(color.red());
    const quint32 g = quint32(color.green());
    const quint32 b = quint32(color.blue());
    quint32 key = 0;
    for (int k = 0; k < 8; ++k) {
        key |= ((b >> k) & 1u) << (3 * k + 2);
        key |= ((g >> k) & 1u) << (3 * k + 1);
        key |= ((r >> k) & 1u) << (3 * k);
    }
    return key;
}

// The screen under the pointer, which need not be the button's; the primary
// screen when no screen lies under it (offscreen, pointer outside every screen).
QScreen* ScreenUnderPointer()
{
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

QtColorPicker::QtColorPicker(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setAutoDefault(false);
    setAutoFillBackground(true);
    setCheckable(true);
}

void QtColorPicker::Init(int cellSize, int columns, bool withColorDialog)
{
    m_colorDialog = withColorDialog;
    setText(tr("Black"));
    m_firstInserted = false;
    m_lastSelected = Qt::black;
    m_dirty = true;

    delete m_popup;
    m_popup = new ColorPickerPopup(columns, cellSize, withColorDialog, this);
    connect(m_popup, &ColorPickerPopup::selected, this, &QtColorPicker::setCurrentColor);
    connect(m_popup, &ColorPickerPopup::hid, this, &QtColorPicker::popupClosed);
    connect(this, &QtColorPicker::toggled, this, &QtColorPicker::buttonPressed, Qt::UniqueConnection);
}

void QtColorPicker::InsertNamedColors(bool everyOther)
{
    // Among names of equal key the later name comes first.
    std::map<quint32, QStringList> byKey;
    const QStringList names = OfferedColorNames();
    for (const QString& name : names)
        byKey[ColorKey(QColor(name))].prepend(name);

    // Every key is visited once per name that carries it; names sharing a
    // colour thus revisit the one cell that the first of them created.
    bool toggle = false;
    for (const auto& entry : byKey) {
        const QStringList& sameKey = entry.second;
        for (qsizetype visit = 0; visit < sameKey.size(); ++visit) {
            for (const QString& name : sameKey) {
                const bool wasOff = !toggle;
                toggle = !toggle;
                if (!everyOther || wasOff || name == QLatin1String("white"))
                    InsertColor(QColor(name), name, -1);
            }
        }
    }
}

void QtColorPicker::InsertNamedColorsUnsorted()
{
    const QStringList names = OfferedColorNames();
    for (const QString& name : names)
        InsertColor(QColor(name), name, -1);
}

void QtColorPicker::InsertColor(const QColor& color, const QString& text, int index)
{
    if (!m_popup)
        return;
    m_popup->InsertColor(color, text, index);
    if (!m_firstInserted) {
        m_lastSelected = color;
        setText(text);
        m_firstInserted = true;
        m_dirty = true;
    }
}

QColor QtColorPicker::ColorAt(int index) const
{
    return m_popup ? m_popup->ColorAt(index) : QColor();
}

void QtColorPicker::setCurrentColor(const QColor& col)
{
    if (!m_popup || col == m_lastSelected || !col.isValid())
        return;

    ColorPickerItem* item = m_popup->FindItem(col);
    if (!item) {
        InsertColor(col, tr("Custom"), -1);
        item = m_popup->FindItem(col);
    }

    m_popup->SetLastSelected(col);
    m_lastSelected = col;
    setText(item->Text());
    m_dirty = true;
    m_popup->hide();
    repaint();
    item->SetSelected(true);
    emit colorChanged(col);
}

void QtColorPicker::paintEvent(QPaintEvent* event)
{
    if (m_dirty) {
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        QPixmap pix(side, side);
        pix.fill(palette().button().color());
        {
            QPainter p(&pix);
            p.setPen(Qt::gray);
            p.setBrush(m_lastSelected);
            p.drawRect(ColorPickerPainting::StrokeRect(2, 2, pix.width() - 4, pix.height() - 4));
        }
        setIcon(QIcon(pix));
        m_dirty = false;
    }
    QPushButton::paintEvent(event);
}

void QtColorPicker::buttonPressed(bool toggled)
{
    if (!toggled || !m_popup)
        return;

    const QRect screen = ScreenUnderPointer()->geometry();
    QPoint pos = mapToGlobal(QPoint(0, height() - 1));
    if (pos.x() < screen.left())
        pos.setX(screen.left());
    if (pos.y() < screen.top())
        pos.setY(screen.top());

    // Right and bottom are tested last, so they win for a popup larger than the screen.
    // Polished first, so that the size includes the style's frame.
    m_popup->ensurePolished();
    const QSize size = m_popup->sizeHint();
    if (pos.x() + size.width() > screen.right())
        pos.setX(screen.right() - size.width());
    if (pos.y() + size.height() > screen.bottom())
        pos.setY(screen.bottom() - size.height());

    m_popup->move(pos);
    if (ColorPickerItem* item = m_popup->FindItem(m_lastSelected))
        item->SetSelected(true);
    clearFocus();
    update();
    m_popup->setFocus();
    m_popup->show();
}

void QtColorPicker::popupClosed()
{
    setChecked(false);
    setFocus();
}
