#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QSpinBox;
class QtColorPicker;
class Ui_CAppearanceSettingsWidget;

// The panel in which the reporter sets how the text looks on one screen:
// text and background colour, font size, bold, auto-hiding border and (main
// screen only) an always hidden scroll bar. It stores nothing: every change
// is reported by sig_ValueChanged, and the owner reads the values back
// through the accessors. Changes of the check boxes made by code emit
// nothing (they report clicks); spin-box and colour changes made by code do.
class CAppearanceSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAppearanceSettingsWidget(QWidget* parent = nullptr);
    ~CAppearanceSettingsWidget() override;

    QtColorPicker* GetTextColorPicker() const;
    QtColorPicker* GetBackgroundColorPicker() const;
    QSpinBox* GetFontSizeSpinBox() const;
    QCheckBox* GetBoldCheckBox() const;
    QCheckBox* GetAutoHideBorderCheckBox() const;
    QCheckBox* GetHideScrollbarCheckBox() const;

    void HideScrollbarOption();
    void HideAutoHideOption();
    void FocusFontSize();

    // Whether the platform reports touch input (a touch screen is present);
    // the colour pickers then get cells twice the size. Panels built
    // afterwards ask the given test instead; an empty one restores the
    // platform's answer. For tests.
    static void SetTouchInputTest(std::function<bool()> test);
    static bool HasTouchInput();

signals:
    void sig_ValueChanged();

private slots:
    void slot_TextcolorChanged(const QColor& color);
    void slot_BackgroundcolorChanged(const QColor& color);
    void on_spinBoxEditorFontSize_valueChanged(int value);
    void on_checkBoxEditorFontBold_clicked(bool checked);
    void on_checkBoxHideScrollbar_clicked(bool checked);
    void on_checkBoxAutoHideBorder_clicked(bool checked);

private:
    Ui_CAppearanceSettingsWidget* m_ui;
};
