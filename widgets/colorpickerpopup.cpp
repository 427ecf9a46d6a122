/*
 * Keeps the colour cells in insertion order and lays them out row by row, with the optional "..."
 * button after them, in a grid rebuilt on each insertion. m_cellMap indexes every placed widget by
 * row, then column, for keyboard navigation. A cell's selected() signal, or an activation key on a
 * cell, leads to Choose, which emits selected() and hides the popup. Hiding ends any Exec() loop
 * and emits hid(). The button runs the colour dialog and adds its result as a "Custom" cell.
 */
#include "widgets/colorpickerpopup.h"

#include "widgets/colorpickerbutton.h"
#include "widgets/colorpickeritem.h"

#include <QColorDialog>
#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

ColorPickerPopup::ColorPickerPopup(int columns, int cellSize, bool withColorDialog, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_cellSize(cellSize)
    , m_columns(columns)
{
    setFrameStyle(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    if (withColorDialog) {
        m_moreButton = new ColorPickerButton(this);
        // The button takes a cell's size, and its frame rect keeps two pixels clear on each side.
        const int w = cellSize * 24 / 10;
        const int h = cellSize * 21 / 10;
        m_moreButton->setFixedWidth(w);
        m_moreButton->setFixedHeight(h);
        m_moreButton->setFrameRect(QRect(QPoint(2, 2), QPoint(w - 3, h - 3)));
        connect(m_moreButton, &ColorPickerButton::clicked, this, &ColorPickerPopup::getColorFromDialog);
    }
    RegenerateGrid();
}

ColorPickerPopup::~ColorPickerPopup()
{
    // Ends a running Exec() loop, which then sees through its guard that the popup is gone.
    if (m_eventLoop)
        m_eventLoop->exit(0);
}

ColorPickerItem* ColorPickerPopup::FindItem(const QColor& color) const
{
    for (ColorPickerItem* item : m_items) {
        // Matching uses QColor equality, so colours that differ only in alpha are different cells.
        if (item->Color() == color)
            return item;
    }
    return nullptr;
}

QColor ColorPickerPopup::ColorAt(int index) const
{
    // An out-of-range index gives an invalid QColor.
    if (index < 0 || index >= m_items.size())
        return QColor();
    return m_items.at(index)->Color();
}

void ColorPickerPopup::InsertColor(const QColor& color, const QString& text, int index)
{
    ColorPickerItem* existing = FindItem(color);
    // m_lastSelected may match no cell, for example when it is still invalid or was set through
    // SetLastSelected, so last can be null.
    ColorPickerItem* last = FindItem(m_lastSelected);

    // A known colour adds no cell and leaves the grid as it is.
    if (existing) {
        if (last && last != existing)
            last->SetSelected(false);
        existing->setFocus();
        existing->SetSelected(true);
        return;
    }

    auto* item = new ColorPickerItem(color, text, m_cellSize, this);
    // When a cell holds the last selected colour, its mark is cleared and the new cell stays
    // unmarked. Only without such a cell does the new one become selected and last selected.
    if (last) {
        last->SetSelected(false);
    } else {
        item->SetSelected(true);
        m_lastSelected = color;
    }
    item->setFocus();
    connect(item, &ColorPickerItem::selected, this, &ColorPickerPopup::updateSelected);

    // Any index out of range, -1 included, appends.
    if (index < 0 || index > m_items.size())
        index = int(m_items.size());
    m_items.insert(index, item);
    RegenerateGrid();
    update();
}

void ColorPickerPopup::Exec()
{
    QEventLoop loop;
    m_eventLoop = &loop;
    // The destructor ends the loop, so the popup may be gone when it returns.
    const QPointer<ColorPickerPopup> alive(this);
    show();
    loop.exec();
    if (alive)
        m_eventLoop = nullptr;
}

void ColorPickerPopup::RegenerateGrid()
{
    m_cellMap.clear();

    int columns = m_columns;
    if (columns == -1)
        columns = int(std::ceil(std::sqrt(double(m_items.size()))));
    columns = qMax(columns, 1);

    // A widget holds only one layout, so the old one goes first. Deleting a layout leaves its
    // widgets, which stay children of the popup and are added again below.
    delete m_grid;
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(1, 1, 1, 1);
    m_grid->setSpacing(0);

    int row = 0;
    int column = 0;
    auto place = [&](QWidget* widget) {
        m_grid->addWidget(widget, row, column);
        m_cellMap[row][column] = widget;
        if (++column == columns) {
            column = 0;
            ++row;
        }
    };
    for (ColorPickerItem* item : std::as_const(m_items))
        place(item);
    if (m_moreButton)
        place(m_moreButton);

    updateGeometry();
    adjustSize();
}

QWidget* ColorPickerPopup::WidgetAt(int row, int column) const
{
    return m_cellMap.value(row).value(column, nullptr);
}

int ColorPickerPopup::LastColumnOf(int row) const
{
    const QMap<int, QWidget*> cells = m_cellMap.value(row);
    // An absent row gives column 0.
    return cells.isEmpty() ? 0 : cells.lastKey();
}

void ColorPickerPopup::Choose(ColorPickerItem* item)
{
    for (ColorPickerItem* other : std::as_const(m_items)) {
        if (other != item)
            other->SetSelected(false);
    }
    item->SetSelected(true);
    m_lastSelected = item->Color();
    emit selected(m_lastSelected);
    hide();
}

void ColorPickerPopup::updateSelected()
{
    if (auto* item = qobject_cast<ColorPickerItem*>(sender()))
        Choose(item);
}

void ColorPickerPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the popup's rectangle closes it.
    if (!rect().contains(event->position().toPoint()))
        hide();
}

void ColorPickerPopup::keyPressEvent(QKeyEvent* event)
{
    int row = 0;
    int column = 0;
    bool found = false;
    // If no cell has the focus, navigation starts from (0, 0).
    for (auto r = m_cellMap.cbegin(); r != m_cellMap.cend() && !found; ++r) {
        for (auto c = r.value().cbegin(); c != r.value().cend(); ++c) {
            if (c.value()->hasFocus()) {
                row = r.key();
                column = c.key();
                found = true;
                break;
            }
        }
    }

    const bool hasNextRow = m_cellMap.contains(row + 1);
    switch (event->key()) {
    case Qt::Key_Left:
        // Left from the first column wraps to the last cell of the previous row. At (0, 0) the
        // focus does not move.
        if (column > 0) {
            --column;
        } else if (row > 0) {
            --row;
            column = LastColumnOf(row);
        }
        break;
    case Qt::Key_Right:
        if (WidgetAt(row, column + 1)) {
            ++column;
        } else if (hasNextRow) {
            ++row;
            column = 0;
        }
        break;
    case Qt::Key_Up:
        // Up in the top row jumps to column 0.
        if (row > 0)
            --row;
        else
            column = 0;
        break;
    case Qt::Key_Down:
        // When the next row is too short, Down goes to its last cell. With 4 columns and 11
        // widgets, Down from (1, 3) lands on (2, 2).
        if (WidgetAt(row + 1, column)) {
            ++row;
        } else if (hasNextRow) {
            ++row;
            column = LastColumnOf(row);
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On the "..." button the cast fails, so nothing is chosen here.
        if (auto* item = qobject_cast<ColorPickerItem*>(WidgetAt(row, column)))
            Choose(item);
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        // Keys not handled here are ignored so that they propagate to the parent.
        event->ignore();
        break;
    }

    if (QWidget* current = WidgetAt(row, column))
        current->setFocus();
}

void ColorPickerPopup::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);

    // Column by column, the topmost selected cell takes the focus, so the
    // rightmost column with a selected cell wins.
    int lastColumn = 0;
    for (const QMap<int, QWidget*>& cells : std::as_const(m_cellMap))
        lastColumn = qMax(lastColumn, cells.isEmpty() ? 0 : cells.lastKey());
    bool focused = false;
    for (int column = 0; column <= lastColumn; ++column) {
        for (auto r = m_cellMap.cbegin(); r != m_cellMap.cend(); ++r) {
            auto* item = qobject_cast<ColorPickerItem*>(r.value().value(column, nullptr));
            if (item && item->IsSelected()) {
                item->setFocus();
                focused = true;
                break;
            }
        }
    }
    // Without any selected cell, the first cell takes the focus, or the popup itself when it is
    // empty.
    if (!focused) {
        if (m_items.isEmpty())
            setFocus();
        else
            m_items.first()->setFocus();
    }
}

void ColorPickerPopup::hideEvent(QHideEvent* event)
{
    // Ends Exec(); hid() lets the picker button uncheck itself.
    if (m_eventLoop)
        m_eventLoop->exit(0);
    setFocus();
    emit hid();
    QFrame::hideEvent(event);
}

void ColorPickerPopup::getColorFromDialog()
{
    const QColor color = QColorDialog::getColor(m_lastSelected, parentWidget(), QString(),
                                                QColorDialog::ShowAlphaChannel);
    // An invalid colour means the dialog was cancelled.
    if (!color.isValid())
        return;
    InsertColor(color, tr("Custom"), -1);
    // Set even when InsertColor left it unchanged. Unlike Choose, this slot does not hide the
    // popup.
    m_lastSelected = color;
    emit selected(color);
}
