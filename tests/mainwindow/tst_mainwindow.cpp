#include "editor/autocorrectedit.h"
#include "editor/autohideborderframe.h"
#include "editor/movableplaintextwidget.h"
#include "listpanes/autocorrectwidget.h"
#include "mainwindow/appearancesettingswidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/nosavemode.h"
#include "mainwindow/textviewerdlg.h"
#include "presets/presetgeneral.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "widgets/qtcolorpicker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using ScribantTest::CScriptedPrompt;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QVariantMap jsonFile(const QString& path)
{
    return QJsonDocument::fromJson(readAll(path)).object().toVariantMap();
}

// The value under section / preset / key of a settings map.
QVariant presetValue(const QVariantMap& root, const QString& section, const QString& preset, const QString& key)
{
    return root.value(section).toMap().value(preset).toMap().value(key);
}

template <typename T>
T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshStart();
    void closeWritesIniAndSettings();
    void savedWindowStateIsRestored();
    void editFrameNeedsSixEntries_data();
    void editFrameNeedsSixEntries();
    void mirrorSizesSurviveARunWithoutMirror();
    void cancelOnCloseLeavesFilesUntouched();
    void blankTextClosesWithoutQuestion();
    void saveWritesTheEditorText();
    void noSaveLocale_data();
    void noSaveLocale();
    void noSaveModeEffects();
    void appearanceStyleSheets_data();
    void appearanceStyleSheets();
    void panelChangeReachesPresetAndScreen();
    void triggerAndAvoidStayExclusive_data();
    void triggerAndAvoidStayExclusive();
    void openingTextRules();
    void showOpeningTextAsksFirst();
    void duplicateAndRemoveAppearance();
    void duplicateOntoExistingNameOverwritesNothing();
    void legacyFileIsTakenOverOnce_data();
    void legacyFileIsTakenOverOnce();
    void listEditInPaneReachesEditor();
    void damagedSettingsFileReportedOnce();
    void failedSettingsSaveIsReported();

private:
    std::unique_ptr<MainWindow> makeWindow();
    QString dataPath(const QString& name) const { return m_home->path() + QStringLiteral("/config/.karnodex/") + name; }
    void seedSettings(const QByteArray& json);
    static CAutoCorrectEdit* editor(MainWindow* window);
    // Types text into the window's main editor with real key events.
    static void type(MainWindow* window, const QString& text);

    std::unique_ptr<QTemporaryDir> m_home;
    CScriptedPrompt m_prompt;
};

void TestMainWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
    ScribantTest::failOnConnectionWarnings();
}

void TestMainWindow::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    ScribantTest::sandboxHome(*m_home);
    // The legacy settings file is looked for in the current folder.
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral("cwd")));
    QVERIFY(QDir::setCurrent(m_home->path() + QStringLiteral("/cwd")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_prompt = CScriptedPrompt();
}

void TestMainWindow::cleanup()
{
    QVERIFY2(m_prompt.AllAnswered(), "a scripted answer was not used");
    QDir::setCurrent(QDir::tempPath());
    m_home.reset();
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow()
{
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    window->slot_ShowWithActivate();
    return window;
}

void TestMainWindow::seedSettings(const QByteArray& json)
{
    QVERIFY(QDir().mkpath(dataPath(QString())));
    QVERIFY(writeBytes(dataPath(QStringLiteral("autocorrect.json")), json));
}

CAutoCorrectEdit* TestMainWindow::editor(MainWindow* window)
{
    return child<CMovablePlaintextWidget>(window, "widgetMPW")->GetEditor();
}

void TestMainWindow::type(MainWindow* window, const QString& text)
{
    QTest::keyClicks(editor(window), text);
}

void TestMainWindow::freshStart()
{
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    QCOMPARE(edit->toPlainText(), CPresetGeneral::DefaultOpeningText());
    QCOMPARE(window->windowTitle(), QStringLiteral("Scribant"));
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(child<QFrame>(window.get(), "frameShortforms")->isVisible());
    QVERIFY(child<QFrame>(window.get(), "frameAppearance")->isVisible());
    QVERIFY(!child<QFrame>(window.get(), "frameScriptplayer")->isVisible());
    QVERIFY(!window->IsNoSaveMode());
    QVERIFY(!window->GetMirror()->isVisible());
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("<default>"));
    // The untouched opening text is not modified text: closing asks nothing (an unexpected box fails the test).
    QVERIFY(window->close());
}

void TestMainWindow::closeWritesIniAndSettings()
{
    auto window = makeWindow();
    QVERIFY(window->close());

    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("true"));
    QCOMPARE(ini.value(QStringLiteral("SCRIPTPLAYERVISIBLE")).toString(), QStringLiteral("false"));
    QCOMPARE(ini.value(QStringLiteral("APPEARANCEVISIBLE")).toString(), QStringLiteral("true"));
    QVERIFY(!ini.value(QStringLiteral("GEOMETRY")).toByteArray().isEmpty());
    QVERIFY(!ini.value(QStringLiteral("POSITIONS")).toByteArray().isEmpty());
    QCOMPARE(ini.value(QStringLiteral("EDITFRAME")).toStringList().size(), 6);
    // The mirror window was never shown: no sizes of it are saved.
    QVERIFY(!ini.contains(QStringLiteral("EDITFRAMEMIRROR")));

    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    for (const char* section : {"appearance", "general", "shortform", "autocorrect", "meeting"}) {
        QVERIFY2(root.contains(QLatin1String(section)), section);
        QCOMPARE(root.value(QLatin1String(section) + QStringLiteral("-selection")).toMap().value(QStringLiteral("name")),
                 QVariant(QStringLiteral("<default>")));
    }
    QCOMPARE(presetValue(root, QStringLiteral("general"), QStringLiteral("<default>"), QStringLiteral("openingtext")),
             QVariant(CPresetGeneral::DefaultOpeningText()));
}

void TestMainWindow::savedWindowStateIsRestored()
{
    QRect geometry;
    {
        auto window = makeWindow();
        window->showNormal();
        window->setGeometry(40, 50, 700, 500);
        geometry = window->geometry();
        QVERIFY(window->close());
    }
    {
        QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("SHORTFORMSVISIBLE"), false);
        ini.setValue(QStringLiteral("SCRIPTPLAYERVISIBLE"), true);
        ini.setValue(QStringLiteral("recentFileList"), QStringList{QStringLiteral("/a.txt")});
    }
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    // A restorable geometry: shown only later, and not maximised.
    QVERIFY(!window->isVisible());
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
    window->slot_ShowWithActivate();
    QCOMPARE(window->geometry(), geometry);
    QVERIFY(!child<QFrame>(window.get(), "frameShortforms")->isVisible());
    QVERIFY(child<QFrame>(window.get(), "frameScriptplayer")->isVisible());
    QVERIFY(window->close());
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("SHORTFORMSVISIBLE")).toString(), QStringLiteral("false"));
    QCOMPARE(ini.value(QStringLiteral("recentFileList")).toStringList(), QStringList{QStringLiteral("/a.txt")});
}

void TestMainWindow::editFrameNeedsSixEntries_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("applied");
    QTest::addRow("five entries are ignored") << QStringList{"1", "500", "100", "100", "500"} << false;
    QTest::addRow("six entries set both splitters") << QStringList{"1", "500", "100", "100", "500", "1"} << true;
}

void TestMainWindow::editFrameNeedsSixEntries()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, applied);
    QVERIFY(QDir().mkpath(dataPath(QString())));
    {
        QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("EDITFRAME"), entries);
    }
    auto window = makeWindow();
    auto* pane = child<CMovablePlaintextWidget>(window.get(), "widgetMPW");
    const QList<int> vertical = pane->GetSplitterVertical()->sizes();
    const QList<int> horizontal = pane->GetSplitterHorizontal()->sizes();
    // The form's margins are even; the saved ones are lopsided: the vertical
    // splitter takes entries 1 to 3, the horizontal one entries 4 to 6.
    QCOMPARE(vertical.at(2) > 5 * vertical.at(0), applied);
    QCOMPARE(horizontal.at(0) > 5 * horizontal.at(2), applied);
    QVERIFY(window->close());
}

void TestMainWindow::mirrorSizesSurviveARunWithoutMirror()
{
    const QStringList saved{"2", "300", "40", "40", "300", "2"};
    QVERIFY(QDir().mkpath(dataPath(QString())));
    {
        QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("EDITFRAMEMIRROR"), saved);
    }
    {
        auto window = makeWindow();
        QVERIFY(window->close());
    }
    QSettings ini(dataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("EDITFRAMEMIRROR")).toStringList(), saved);

    // Shown, the mirror keeps its margins and writes its own sizes.
    auto window = makeWindow();
    window->GetMirror()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->GetMirror()));
    const QList<int> vertical = window->GetMirror()->GetMovableWidget()->GetSplitterVertical()->sizes();
    QVERIFY(vertical.at(0) > 0 && vertical.at(2) > vertical.at(0));
    QVERIFY(window->close());
    ini.sync();
    QCOMPARE(ini.value(QStringLiteral("EDITFRAMEMIRROR")).toStringList().size(), 6);
    QVERIFY(ini.value(QStringLiteral("EDITFRAMEMIRROR")).toStringList() != saved);
}

void TestMainWindow::cancelOnCloseLeavesFilesUntouched()
{
    {
        auto window = makeWindow();
        QVERIFY(window->close());
    }
    const QByteArray ini = readAll(dataPath(QStringLiteral("Scribant.ini")));
    const QByteArray settings = readAll(dataPath(QStringLiteral("autocorrect.json")));

    auto window = makeWindow();
    editor(window.get())->moveCursor(QTextCursor::End);
    type(window.get(), QStringLiteral(" more"));
    child<QCheckBox>(window.get(), "checkBoxAutoCapital")->click();

    m_prompt.answers = {QMessageBox::Cancel};
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(m_prompt.messages.last().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(readAll(dataPath(QStringLiteral("Scribant.ini"))), ini);
    QCOMPARE(readAll(dataPath(QStringLiteral("autocorrect.json"))), settings);

    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("general"),
                         QStringLiteral("<default>"), QStringLiteral("autocapital")),
             QVariant(false));
}

void TestMainWindow::blankTextClosesWithoutQuestion()
{
    auto window = makeWindow();
    editor(window.get())->selectAll();
    QTest::keyClick(editor(window.get()), Qt::Key_Delete);
    QTest::keyClicks(editor(window.get()), QStringLiteral("  "));
    QTest::keyClick(editor(window.get()), Qt::Key_Return);
    QVERIFY(editor(window.get())->toPlainText().trimmed().isEmpty());
    QVERIFY(window->close());
    QVERIFY(QFile::exists(dataPath(QStringLiteral("autocorrect.json"))));
}

void TestMainWindow::saveWritesTheEditorText()
{
    auto window = makeWindow();
    editor(window.get())->selectAll();
    QTest::keyClick(editor(window.get()), Qt::Key_Delete);
    type(window.get(), QStringLiteral("spoken words"));
    const QString path = m_home->path() + QStringLiteral("/cwd/talk.txt");
    m_prompt.saveAnswers = {{path, QStringLiteral("Text files (*.txt)")}};
    child<QAction>(window.get(), "action_Save")->trigger();
    QCOMPARE(readAll(path), QByteArray("spoken words"));
    QCOMPARE(window->windowTitle(), QStringLiteral("talk.txt ") + QChar(0x2014) + QStringLiteral(" Scribant"));

    // Typing on marks the text modified once; later keys leave the title alone.
    QSignalSpy titles(window.get(), &QWidget::windowTitleChanged);
    type(window.get(), QStringLiteral(" and more"));
    QCOMPARE(titles.size(), 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("*talk.txt ") + QChar(0x2014) + QStringLiteral(" Scribant"));
    child<QAction>(window.get(), "action_Save")->trigger();
    QCOMPARE(readAll(path), QByteArray("spoken words and more"));
    // Saved: closing asks nothing.
    QVERIFY(window->close());
}

void TestMainWindow::noSaveLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("noSave");
    QTest::addRow("Danish in Denmark") << QLocale(QLocale::Danish, QLocale::Denmark) << true;
    QTest::addRow("Finnish in Finland") << QLocale(QLocale::Finnish, QLocale::Finland) << true;
    QTest::addRow("Swedish in Sweden") << QLocale(QLocale::Swedish, QLocale::Sweden) << true;
    QTest::addRow("Swedish in Finland") << QLocale(QLocale::Swedish, QLocale::Finland) << true;
    QTest::addRow("English in Denmark") << QLocale(QLocale::English, QLocale::Denmark) << true;
    QTest::addRow("Finnish language alone") << QLocale(QLocale::Finnish) << true;
    QTest::addRow("Norwegian") << QLocale(QLocale::NorwegianBokmal, QLocale::Norway) << false;
    QTest::addRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands) << false;
    QTest::addRow("German in Germany") << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::addRow("C locale") << QLocale::c() << false;
}

void TestMainWindow::noSaveLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, noSave);
    QCOMPARE(IsNoSaveLocale(locale), noSave);
}

void TestMainWindow::noSaveModeEffects()
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    auto window = makeWindow();
    QVERIFY(window->IsNoSaveMode());
    QVERIFY(!child<QAction>(window.get(), "action_Save")->isVisible());
    QVERIFY(!child<QAction>(window.get(), "actionSave_as")->isVisible());
    QCOMPARE(editor(window.get())->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!child<QLabel>(window.get(), "labelWebsite")->isVisible());
    QVERIFY(!child<QLabel>(window.get(), "labelWebsiteTop")->isVisible());

    // A label click elsewhere still keeps them hidden.
    window->slot_WeblabelPositionChanged(true);
    QVERIFY(!child<QLabel>(window.get(), "labelWebsiteTop")->isVisible());

    type(window.get(), QStringLiteral(" typed"));
    // Neither the save commands nor closing ask anything (an unexpected box or dialog fails the test).
    child<QAction>(window.get(), "action_Save")->trigger();
    child<QAction>(window.get(), "actionSave_as")->trigger();
    QVERIFY(window->close());
    QVERIFY(QFile::exists(dataPath(QStringLiteral("Scribant.ini"))));
}

void TestMainWindow::appearanceStyleSheets_data()
{
    QTest::addColumn<QByteArray>("preset");
    QTest::addColumn<QString>("editorSheet");
    QTest::addColumn<QString>("paneSheet");
    QTest::addColumn<bool>("scrollBarOff");
    QTest::addColumn<int>("borderTimeout");

    QTest::addRow("colours, bold, hidden scroll bar, hiding border")
        << QByteArray(R"("color": "#112233", "bgcolor": "#445566", "fontsize": 30, "bold": true, "no-scroll": true, "no-border": true)")
        << QStringLiteral("QPlainTextEdit{color: #112233;background: #445566;font: 30pt bold 'Arial';}")
        << QStringLiteral("QWidget{background: #445566;}") << true << 5000;
    QTest::addRow("named colours come out as their numbers")
        << QByteArray(R"("color": "white", "bgcolor": "navy", "fontsize": 12, "bold": false, "no-scroll": false, "no-border": false)")
        << QStringLiteral("QPlainTextEdit{color: #ffffff;background: #000080;font: 12pt 'Arial';}")
        << QStringLiteral("QWidget{background: #000080;}") << false << 0;
    QTest::addRow("a huge size is applied as 200")
        << QByteArray(R"("color": "#000000", "bgcolor": "#ffffff", "fontsize": 99999999999)")
        << QStringLiteral("QPlainTextEdit{color: #000000;background: #ffffff;font: 200pt 'Arial';}")
        << QStringLiteral("QWidget{background: #ffffff;}") << true << 5000;
    QTest::addRow("a tiny size is applied as 10")
        << QByteArray(R"("color": "#000000", "bgcolor": "#ffffff", "fontsize": 2)")
        << QStringLiteral("QPlainTextEdit{color: #000000;background: #ffffff;font: 10pt 'Arial';}")
        << QStringLiteral("QWidget{background: #ffffff;}") << true << 5000;
    QTest::addRow("style text in a colour never reaches the sheet")
        << QByteArray(R"x("color": "red;} QWidget{background: url(/etc/passwd)", "bgcolor": "#ffffff", "fontsize": 20)x")
        << QStringLiteral("QPlainTextEdit{color: #000000;background: #ffffff;font: 20pt 'Arial';}")
        << QStringLiteral("QWidget{background: #ffffff;}") << true << 5000;
}

void TestMainWindow::appearanceStyleSheets()
{
    QFETCH(QByteArray, preset);
    QFETCH(QString, editorSheet);
    QFETCH(QString, paneSheet);
    QFETCH(bool, scrollBarOff);
    QFETCH(int, borderTimeout);

    seedSettings(R"({"appearance": {"<default>": {}, "stage": {)" + preset + R"(, "twin_color": "#010203", "twin_bgcolor": "#040506", "twin_fontsize": 40, "twin_bold": true, "twin_no-border": false}},
                     "appearance-selection": {"name": "stage"}})");
    auto window = makeWindow();
    QCOMPARE(editor(window.get())->styleSheet(), editorSheet);
    QCOMPARE(child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->styleSheet(), paneSheet);
    QCOMPARE(editor(window.get())->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff, scrollBarOff);
    QCOMPARE(child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->GetEditFrame()->GetAutoHideTimeout(),
             borderTimeout);

    CTextviewerDlg* mirror = window->GetMirror();
    QCOMPARE(mirror->GetEditor()->styleSheet(),
             QStringLiteral("QPlainTextEdit{color: #010203;background: #040506;font: 40pt bold 'Arial';}"));
    QCOMPARE(mirror->GetMovableWidget()->styleSheet(), QStringLiteral("QWidget{background: #040506;}"));
    QCOMPARE(mirror->GetEditFrame()->GetAutoHideTimeout(), 0);
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("stage"));
    QVERIFY(window->close());
}

void TestMainWindow::panelChangeReachesPresetAndScreen()
{
    auto window = makeWindow();
    auto* main = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsMain");
    auto* second = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsSecondscreen");
    QVERIFY(!second->GetHideScrollbarCheckBox()->isVisibleTo(second));

    main->GetFontSizeSpinBox()->setValue(44);
    main->GetBoldCheckBox()->click();
    second->GetTextColorPicker()->setCurrentColor(QColor(QStringLiteral("#abcdef")));
    QVERIFY(editor(window.get())->styleSheet().contains(QStringLiteral("font: 44pt bold 'Arial'")));
    QVERIFY(window->GetMirror()->GetEditor()->styleSheet().contains(QStringLiteral("color: #abcdef;")));
    QVERIFY(window->close());

    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<default>"), QStringLiteral("fontsize")).toInt(), 44);
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<default>"), QStringLiteral("bold")), QVariant(true));
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<default>"), QStringLiteral("twin_color")).toString(),
             QStringLiteral("#abcdef"));
}

void TestMainWindow::triggerAndAvoidStayExclusive_data()
{
    QTest::addColumn<bool>("startCtrlSpace");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("ctrlSpaceTriggers");

    for (bool start : {true, false}) {
        const char* from = start ? "from Ctrl+Space triggering" : "from Tab triggering";
        QTest::addRow("%s, trigger Tab", from) << start << QStringLiteral("radioButtonAutocorrectForceTab") << false;
        QTest::addRow("%s, avoid Ctrl+Space", from) << start << QStringLiteral("radioButtonAutocorrectAvoidCtrlSpace") << false;
        QTest::addRow("%s, trigger Ctrl+Space", from) << start << QStringLiteral("radioButtonAutocorrectForceCtrlSpace") << true;
        QTest::addRow("%s, avoid Tab", from) << start << QStringLiteral("radioButtonAutocorrectAvoidTab") << true;
    }
}

void TestMainWindow::triggerAndAvoidStayExclusive()
{
    QFETCH(bool, startCtrlSpace);
    QFETCH(QString, clicked);
    QFETCH(bool, ctrlSpaceTriggers);

    seedSettings(QByteArray(R"({"general": {"<default>": {"ac_forcectrlspace": )") + (startCtrlSpace ? "true" : "false")
                 + R"(, "openingtext": ""}}, "shortform": {"<default>": {"shortforms": {"ts": "test"}}}})");
    auto window = makeWindow();
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectForceCtrlSpace")->isChecked(), startCtrlSpace);

    QTest::mouseClick(window->findChild<QRadioButton*>(clicked), Qt::LeftButton);
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectForceCtrlSpace")->isChecked(), ctrlSpaceTriggers);
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectAvoidTab")->isChecked(), ctrlSpaceTriggers);
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectForceTab")->isChecked(), !ctrlSpaceTriggers);
    QCOMPARE(child<QRadioButton>(window.get(), "radioButtonAutocorrectAvoidCtrlSpace")->isChecked(), !ctrlSpaceTriggers);

    // The editor follows: the trigger key expands at once, the avoid key keeps the next word end from expanding.
    CAutoCorrectEdit* edit = editor(window.get());
    const Qt::Key triggerKey = ctrlSpaceTriggers ? Qt::Key_Space : Qt::Key_Tab;
    const Qt::KeyboardModifiers triggerModifiers = ctrlSpaceTriggers ? Qt::ControlModifier : Qt::NoModifier;
    const Qt::Key avoidKey = ctrlSpaceTriggers ? Qt::Key_Tab : Qt::Key_Space;
    const Qt::KeyboardModifiers avoidModifiers = ctrlSpaceTriggers ? Qt::NoModifier : Qt::ControlModifier;
    QTest::keyClicks(edit, QStringLiteral("ts"));
    QTest::keyClick(edit, triggerKey, triggerModifiers);
    QTest::keyClicks(edit, QStringLiteral(" ts"));
    QTest::keyClick(edit, avoidKey, avoidModifiers);
    QTest::keyClicks(edit, QStringLiteral(" "));
    QCOMPARE(edit->toPlainText(), QStringLiteral("Test ts "));

    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("general"),
                         QStringLiteral("<default>"), QStringLiteral("ac_forcectrlspace")),
             QVariant(ctrlSpaceTriggers));
}

void TestMainWindow::openingTextRules()
{
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    auto* openingBox = child<QPlainTextEdit>(window.get(), "plainTextEditOpeningText");
    auto* capitals = child<QCheckBox>(window.get(), "checkBoxAutoCapital");

    // Editing the box alone changes nothing on screen.
    openingBox->setPlainText(QStringLiteral("Welcome"));
    QCOMPARE(edit->toPlainText(), CPresetGeneral::DefaultOpeningText());
    // A general change puts the edited text in while the opening text is untouched, still not modified.
    capitals->click();
    QCOMPARE(edit->toPlainText(), QStringLiteral("Welcome"));

    // One typed character ends the opening-text state.
    type(window.get(), QStringLiteral("!"));
    openingBox->setPlainText(QStringLiteral("Hello again"));
    capitals->click();
    QCOMPARE(edit->toPlainText(), QStringLiteral("Welcome!"));

    // An empty editor gets the opening text again, as unmodified text.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    capitals->click();
    QCOMPARE(edit->toPlainText(), QStringLiteral("Hello again"));
    QVERIFY(window->close());
}

void TestMainWindow::showOpeningTextAsksFirst()
{
    auto window = makeWindow();
    CAutoCorrectEdit* edit = editor(window.get());
    auto* show = child<QPushButton>(window.get(), "pushButtonShowOpeningText");
    edit->moveCursor(QTextCursor::End);
    type(window.get(), QStringLiteral(" mine"));
    const QString typed = edit->toPlainText();

    m_prompt.answers = {QMessageBox::No};
    show->click();
    QCOMPARE(m_prompt.messages.last().defaultButton, QMessageBox::No);
    QCOMPARE(edit->toPlainText(), typed);

    // Yes to the overwrite warning, No to the unsaved-work question: the text stays.
    m_prompt.answers = {QMessageBox::Yes, QMessageBox::No};
    show->click();
    QCOMPARE(edit->toPlainText(), typed);

    m_prompt.answers = {QMessageBox::Yes, QMessageBox::Yes};
    show->click();
    QCOMPARE(edit->toPlainText(), CPresetGeneral::DefaultOpeningText());
    QVERIFY(window->close());
}

void TestMainWindow::duplicateAndRemoveAppearance()
{
    seedSettings(R"({"appearance": {"<default>": {"fontsize": 20}, "alpha": {"fontsize": 31}},
                     "appearance-selection": {"name": "alpha"}})");
    auto window = makeWindow();
    auto* combo = child<QComboBox>(window.get(), "comboBoxPresetAppearances");
    auto* fontSize = child<CAppearanceSettingsWidget>(window.get(), "widgetAppearanceSettingsMain")->GetFontSizeSpinBox();
    QCOMPARE(combo->currentText(), QStringLiteral("alpha"));
    QCOMPARE(fontSize->value(), 31);

    // Cancel adds nothing.
    m_prompt.nameAnswers = {{false, QString(), false}};
    child<QToolButton>(window.get(), "toolButtonPresetDuplicateAppearance")->click();
    QCOMPARE(combo->count(), 2);

    m_prompt.nameAnswers = {{true, QStringLiteral("beta"), false}};
    child<QToolButton>(window.get(), "toolButtonPresetDuplicateAppearance")->click();
    QCOMPARE(m_prompt.nameCalls.last().title, QStringLiteral("Specify name for new appearance configuration"));
    QCOMPARE(combo->currentText(), QStringLiteral("beta"));
    QCOMPARE(combo->count(), 3);
    fontSize->setValue(50);

    // Through the real combo box: Up activates "alpha" and shows its values.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), QStringLiteral("alpha"));
    QCOMPARE(fontSize->value(), 31);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(fontSize->value(), 50);

    // "<default>" is never removed, and asks nothing.
    combo->setCurrentIndex(combo->findText(QStringLiteral("<default>")));
    child<QToolButton>(window.get(), "toolButtonPresetRemoveAppearance")->click();
    QCOMPARE(combo->count(), 3);

    combo->setCurrentIndex(combo->findText(QStringLiteral("beta")));
    m_prompt.answers = {QMessageBox::No, QMessageBox::Yes};
    child<QToolButton>(window.get(), "toolButtonPresetRemoveAppearance")->click();
    QCOMPARE(combo->count(), 3);
    child<QToolButton>(window.get(), "toolButtonPresetRemoveAppearance")->click();
    QCOMPARE(m_prompt.messages.last().text, QStringLiteral("Are you sure to remove the appearance configuration 'beta'?"));
    QCOMPARE(combo->count(), 2);
    // The first remaining preset is active, on the panel and on the screen.
    QCOMPARE(combo->currentText(), QStringLiteral("<default>"));
    QCOMPARE(fontSize->value(), 20);
    QVERIFY(editor(window.get())->styleSheet().contains(QStringLiteral("font: 20pt")));
    QVERIFY(window->close());
    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    QVERIFY(!root.value(QStringLiteral("appearance")).toMap().contains(QStringLiteral("beta")));
}

void TestMainWindow::duplicateOntoExistingNameOverwritesNothing()
{
    seedSettings(R"({"appearance": {"<default>": {"fontsize": 20}, "<b>alpha</b>": {"fontsize": 31}},
                     "appearance-selection": {"name": "<default>"}})");
    auto window = makeWindow();
    m_prompt.nameAnswers = {{true, QStringLiteral("<b>alpha</b>"), false}};
    m_prompt.answers = {QMessageBox::Ok};
    child<QToolButton>(window.get(), "toolButtonPresetDuplicateAppearance")->click();
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().format, Qt::PlainText);
    QVERIFY(m_prompt.messages.last().text.contains(QStringLiteral("'<b>alpha</b>' exists already")));
    QCOMPARE(child<QComboBox>(window.get(), "comboBoxPresetAppearances")->currentText(), QStringLiteral("<default>"));
    QVERIFY(window->close());
    const QVariantMap root = jsonFile(dataPath(QStringLiteral("autocorrect.json")));
    QCOMPARE(presetValue(root, QStringLiteral("appearance"), QStringLiteral("<b>alpha</b>"), QStringLiteral("fontsize")).toInt(), 31);
}

void TestMainWindow::legacyFileIsTakenOverOnce_data()
{
    QTest::addColumn<bool>("settingsExist");
    QTest::addColumn<QString>("expected");
    QTest::addRow("no settings file yet: the legacy file becomes it") << false << QStringLiteral("legacy ");
    QTest::addRow("a settings file exists: it wins and stays") << true << QStringLiteral("current ");
}

void TestMainWindow::legacyFileIsTakenOverOnce()
{
    QFETCH(bool, settingsExist);
    QFETCH(QString, expected);
    const QByteArray legacy = R"({"presets": {"<default>": {"shortforms": {"xx": "legacy"}}}})";
    QVERIFY(writeBytes(QStringLiteral("Scribant_presets.json"), legacy));
    if (settingsExist)
        seedSettings(R"({"general": {"<default>": {"openingtext": ""}}, "shortform": {"<default>": {"shortforms": {"xx": "current"}}}})");

    auto window = makeWindow();
    QVERIFY(!QFile::exists(QStringLiteral("Scribant_presets.json")));
    QCOMPARE(readAll(QStringLiteral("Scribant_presets.old")), legacy);
    if (!settingsExist)
        QCOMPARE(readAll(dataPath(QStringLiteral("autocorrect.json"))), legacy);
    // Each start keeps a timestamped copy of the file it loaded.
    const QStringList backups = QDir(dataPath(QString())).entryList({QStringLiteral("autocorrect-*.json")});
    QCOMPARE(backups.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^autocorrect-\\d{14}\\.json$")).match(backups.first()).hasMatch());

    CAutoCorrectEdit* edit = editor(window.get());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QStringLiteral("xx "));
    QCOMPARE(edit->toPlainText(), expected);
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
}

void TestMainWindow::listEditInPaneReachesEditor()
{
    seedSettings(R"({"general": {"<default>": {"openingtext": ""}}})");
    auto window = makeWindow();
    auto* pane = child<CAutoCorrectWidget>(window.get(), "widgetAutoCorrectShortform");
    QTest::keyClicks(child<QLineEdit>(pane, "lineEditNewShortformAbbr"), QStringLiteral("qq"));
    QTest::keyClicks(child<QLineEdit>(pane, "lineEditNewShortformText"), QStringLiteral("quality"));
    QTest::keyClick(child<QLineEdit>(pane, "lineEditNewShortformText"), Qt::Key_Return);

    CAutoCorrectEdit* edit = editor(window.get());
    QTest::keyClicks(edit, QStringLiteral("good qq."));
    QCOMPARE(edit->toPlainText(), QStringLiteral("Good quality."));
    m_prompt.answers = {QMessageBox::No};
    QVERIFY(window->close());
    QCOMPARE(presetValue(jsonFile(dataPath(QStringLiteral("autocorrect.json"))), QStringLiteral("shortform"),
                         QStringLiteral("<default>"), QStringLiteral("shortforms"))
                 .toMap()
                 .value(QStringLiteral("qq")),
             QVariant(QStringLiteral("quality")));
}

void TestMainWindow::damagedSettingsFileReportedOnce()
{
    seedSettings("{\n  \"shortform\": {,\n}");
    auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
    QVERIFY(m_prompt.messages.isEmpty());
    m_prompt.answers = {QMessageBox::Ok};
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().format, Qt::PlainText);
    QVERIFY(m_prompt.messages.last().text.contains(dataPath(QStringLiteral("autocorrect.json"))));
    QVERIFY(m_prompt.messages.last().text.contains(QStringLiteral("(line 2)")));
    window->slot_ShowWithActivate();
    QCOMPARE(m_prompt.messages.size(), 1);

    // The unreadable file is kept aside before the defaults are written over it.
    QVERIFY(window->close());
    QCOMPARE(QDir(dataPath(QString())).entryList({QStringLiteral("autocorrect.damaged-*.json")}).size(), 1);
    QVERIFY(jsonFile(dataPath(QStringLiteral("autocorrect.json"))).contains(QStringLiteral("shortform")));
}

void TestMainWindow::failedSettingsSaveIsReported()
{
    auto window = makeWindow();
    // The data folder becomes a file: nothing can be written into it.
    QVERIFY(QDir(dataPath(QString())).removeRecursively());
    QVERIFY(writeBytes(m_home->path() + QStringLiteral("/config/.karnodex"), "not a folder"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not saved: .*autocorrect\\.json")));
    m_prompt.answers = {QMessageBox::Ok};
    QVERIFY(window->close());
    QCOMPARE(m_prompt.messages.size(), 1);
    QCOMPARE(m_prompt.messages.last().icon, QMessageBox::Warning);
    QVERIFY(m_prompt.messages.last().text.contains(dataPath(QStringLiteral("autocorrect.json"))));
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
