#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// One colour cell of the picker's popup grid. Its text is also its tool tip.
// A release of the mouse button on the cell marks it selected and emits
// selected(); the popup then clears the other cells' marks.
class ColorPickerItem : public QFrame
{
    Q_OBJECT

public:
    ColorPickerItem(const QColor& color, const QString& text, int cellSize, QWidget* parent = nullptr);

    QColor Color() const { return m_color; }
    QString Text() const { return m_text; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);

signals:
    // Declared for users of the family; nothing emits it.
    void clicked();
    void selected();

public slots:
    void setColor(const QColor& color, const QString& text = QString());

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QString m_text;
    bool m_selected = false;
};
