#pragma once

#include <QFrame>

// The optional last cell of the colour popup, drawn as "...": clicking it (or
// Space/Return/Enter on it) emits clicked(), and the popup then asks for any
// colour in the colour dialog. Arrow keys go on to the popup's grid navigation.
class ColorPickerButton : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPickerButton(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetShadowAndRepaint(QFrame::Shadow shadow, bool now);
};
