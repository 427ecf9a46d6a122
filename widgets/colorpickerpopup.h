#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMap>

class ColorPickerButton;
class ColorPickerItem;
class QEventLoop;
class QGridLayout;

// The popup grid of a QtColorPicker: one ColorPickerItem per colour, in
// insertion order, row by row, optionally followed by a "..." cell that asks
// the colour dialog. The grid is rebuilt whenever a cell is added; colours are
// unique among the cells (inserting a known colour only selects its cell).
class ColorPickerPopup : public QFrame
{
    Q_OBJECT

public:
    // columns -1: as many columns as the square root of the cell count, rounded up.
    ColorPickerPopup(int columns, int cellSize, bool withColorDialog, QWidget* parent);
    ~ColorPickerPopup() override;

    // Adds a cell (index -1: at the end), or selects the cell that already has the colour.
    void InsertColor(const QColor& color, const QString& text, int index);
    ColorPickerItem* FindItem(const QColor& color) const;
    QColor ColorAt(int index) const;
    QColor LastSelected() const { return m_lastSelected; }
    void SetLastSelected(const QColor& color) { m_lastSelected = color; }
    // Shows the popup and waits in a local event loop until it hides.
    void Exec();

signals:
    void selected(const QColor& color);
    void hid();

public slots:
    void getColorFromDialog();

protected slots:
    void updateSelected();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RegenerateGrid();
    QWidget* WidgetAt(int row, int column) const;
    int LastColumnOf(int row) const;
    // Marks the chosen cell alone, makes its colour the last selected one,
    // reports it and closes the popup.
    void Choose(ColorPickerItem* item);

    QMap<int, QMap<int, QWidget*>> m_cellMap;
    QList<ColorPickerItem*> m_items;
    QGridLayout* m_grid = nullptr;
    ColorPickerButton* m_moreButton = nullptr;
    QEventLoop* m_eventLoop = nullptr;
    int m_cellSize;
    int m_columns;
    QColor m_lastSelected;
};
