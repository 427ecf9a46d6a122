#pragma once

#include <QColor>
#include <QPushButton>

class ColorPickerPopup;

// A checkable push button that shows the current colour as a swatch beside
// the colour's name and opens a popup grid of colour cells when pressed.
// Init() creates the popup; until then the picker holds no colours and
// setCurrentColor() does nothing. colorChanged() is emitted for every change,
// chosen in the popup or set from code; a colour no cell has gets a "Custom"
// cell at the end of the grid.
class QtColorPicker : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool colorDialog READ IsColorDialogEnabled WRITE SetColorDialogEnabled)

public:
    explicit QtColorPicker(QWidget* parent = nullptr);

    // columns -1: chosen from the number of colours. withColorDialog adds a
    // last cell that opens the colour dialog. Call once per picker.
    void Init(int cellSize, int columns, bool withColorDialog);

    // Fills the grid with the toolkit's named colours (without "transparent"
    // and the "...gray" spellings), ordered so that similar colours lie near
    // each other; everyOther keeps only every second one (and white).
    void InsertNamedColors(bool everyOther);
    // The same names in the toolkit's own order.
    void InsertNamedColorsUnsorted();
    // index -1: at the end. The first colour inserted after Init becomes the current one.
    void InsertColor(const QColor& color, const QString& text = QString(), int index = -1);

    QColor ColorAt(int index) const;
    QColor currentColor() const { return m_lastSelected; }

    void SetColorDialogEnabled(bool enabled) { m_colorDialog = enabled; }
    bool IsColorDialogEnabled() const { return m_colorDialog; }

signals:
    void colorChanged(const QColor& color);

public slots:
    void setCurrentColor(const QColor& col);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonPressed(bool toggled);
    void popupClosed();

private:
    ColorPickerPopup* m_popup = nullptr;
    QColor m_lastSelected;
    bool m_colorDialog = false;
    bool m_dirty = false;
    bool m_firstInserted = false;
};
