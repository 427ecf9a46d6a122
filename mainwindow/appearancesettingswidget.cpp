/*
 * Builds the appearance panel from its form and sizes the colour pickers' cells by whether touch
 * input is present. Every edit of its controls becomes the one sig_ValueChanged signal. The
 * accessors hand out the form's own controls, so the owner reads and sets the values on them
 * directly. The touch test is one static shared by all panels.
 */
#include "mainwindow/appearancesettingswidget.h"

#include "widgets/qtcolorpicker.h"
#include "ui_appearancesettingswidget.h"

#include <QInputDevice>

namespace {

// Colour-picker cell size when touch input is found, twice the plain kCellSize.
constexpr int kTouchCellSize = 20;
constexpr int kCellSize = 10;

// A function-local static: it exists before any panel is built, every panel shares it, and it
// stays empty until SetTouchInputTest gives one.
std::function<bool()>& TouchInputTest()
{
    static std::function<bool()> test;
    return test;
}

// True as soon as any input device the toolkit lists is a touch screen; with no devices listed the
// answer is false.
bool PlatformHasTouchScreen()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    for (const QInputDevice* device : devices) {
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    }
    return false;
}

} // namespace

CAppearanceSettingsWidget::CAppearanceSettingsWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_CAppearanceSettingsWidget)
{
    m_ui->setupUi(this);

    // Decided once, at construction: a later change of the test or of the devices leaves this
    // panel's pickers as they are.
    const int cellSize = HasTouchInput() ? kTouchCellSize : kCellSize;
    m_ui->pushButtonTextcolor->Init(cellSize, -1, false);
    m_ui->pushButtonBackgroundcolor->Init(cellSize, -1, false);
    m_ui->pushButtonTextcolor->InsertNamedColors(false);
    m_ui->pushButtonBackgroundcolor->InsertNamedColors(false);

    // The colour pickers are connected here by hand; the spin box and check boxes reach their
    // on_..._ slots through the name-based connection that setupUi makes.
    connect(m_ui->pushButtonTextcolor, &QtColorPicker::colorChanged, this,
            &CAppearanceSettingsWidget::slot_TextcolorChanged);
    connect(m_ui->pushButtonBackgroundcolor, &QtColorPicker::colorChanged, this,
            &CAppearanceSettingsWidget::slot_BackgroundcolorChanged);
}

CAppearanceSettingsWidget::~CAppearanceSettingsWidget()
{
    delete m_ui;
}

QtColorPicker* CAppearanceSettingsWidget::GetTextColorPicker() const
{
    return m_ui->pushButtonTextcolor;
}

QtColorPicker* CAppearanceSettingsWidget::GetBackgroundColorPicker() const
{
    return m_ui->pushButtonBackgroundcolor;
}

QSpinBox* CAppearanceSettingsWidget::GetFontSizeSpinBox() const
{
    return m_ui->spinBoxEditorFontSize;
}

QCheckBox* CAppearanceSettingsWidget::GetBoldCheckBox() const
{
    return m_ui->checkBoxEditorFontBold;
}

QCheckBox* CAppearanceSettingsWidget::GetAutoHideBorderCheckBox() const
{
    return m_ui->checkBoxAutoHideBorder;
}

QCheckBox* CAppearanceSettingsWidget::GetHideScrollbarCheckBox() const
{
    return m_ui->checkBoxHideScrollbar;
}

void CAppearanceSettingsWidget::HideScrollbarOption()
{
    m_ui->checkBoxHideScrollbar->hide();
}

void CAppearanceSettingsWidget::HideAutoHideOption()
{
    m_ui->checkBoxAutoHideBorder->hide();
}

void CAppearanceSettingsWidget::FocusFontSize()
{
    m_ui->spinBoxEditorFontSize->setFocus(Qt::OtherFocusReason);
}

void CAppearanceSettingsWidget::SetTouchInputTest(std::function<bool()> test)
{
    TouchInputTest() = std::move(test);
}

bool CAppearanceSettingsWidget::HasTouchInput()
{
    const std::function<bool()>& test = TouchInputTest();
    // An installed test wins; an empty std::function falls back to asking the platform.
    return test ? test() : PlatformHasTouchScreen();
}

void CAppearanceSettingsWidget::slot_TextcolorChanged(const QColor& /*color*/)
{
    emit sig_ValueChanged();
}

void CAppearanceSettingsWidget::slot_BackgroundcolorChanged(const QColor& /*color*/)
{
    emit sig_ValueChanged();
}

void CAppearanceSettingsWidget::on_spinBoxEditorFontSize_valueChanged(int /*value*/)
{
    emit sig_ValueChanged();
}

void CAppearanceSettingsWidget::on_checkBoxEditorFontBold_clicked(bool /*checked*/)
{
    emit sig_ValueChanged();
}

void CAppearanceSettingsWidget::on_checkBoxHideScrollbar_clicked(bool /*checked*/)
{
    emit sig_ValueChanged();
}

void CAppearanceSettingsWidget::on_checkBoxAutoHideBorder_clicked(bool /*checked*/)
{
    emit sig_ValueChanged();
}
