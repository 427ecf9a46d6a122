/*
 * Checks what startup shows the user. LoadTranslations fills three translators (the program's, the
 * toolkit's and the program's additions to the toolkit) for a given locale. The tests then read
 * translated texts, standard buttons and a file-dialog label through them. Each translation test
 * removes the three translators before returning, so the next row starts from English. The splash
 * tests find splash windows among the top-level widgets. They check a splash's size, its centring
 * and that it goes away by itself.
 */
#include "mainwindow/splashscreen.h"
#include "mainwindow/startup.h"
#include "presets/presetgeneral.h"
#include "tests/common/testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void translations_data();
    void translations();
    void standardButtons_data();
    void standardButtons();
    void hardwareProblemNamesEveryDevice();
    void splashShowsAndGoes_data();
    void splashShowsAndGoes();

private:
    // Collects the top-level QLabels whose window type is Qt::SplashScreen. A splash shows up here
    // from when it is shown until it is closed.
    static QList<QLabel*> splashes();
};

void TestStartup::init()
{
    ScribantTest::failOnConnectionWarnings();
}

void TestStartup::translations_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<bool>("refusalTranslated");
    // A regional locale with no catalogue of its own (nl_BE) falls back to the language's
    // catalogue. A language with no catalogue leaves English. The last column marks whether the
    // program's own texts are translated.
    QTest::addRow("Dutch") << QStringLiteral("nl_NL") << QStringLiteral("&Bestand") << QStringLiteral("&Ongedaan maken")
                           << true;
    QTest::addRow("Dutch in Belgium takes the language's catalogue")
        << QStringLiteral("nl_BE") << QStringLiteral("&Bestand") << QStringLiteral("&Ongedaan maken") << true;
    QTest::addRow("Swedish") << QStringLiteral("sv_SE") << QStringLiteral("&Arkiv") << QStringLiteral("&Ångra") << true;
    QTest::addRow("German has no catalogue: English")
        << QStringLiteral("de_DE") << QStringLiteral("&File") << QStringLiteral("&Undo") << false;
}

void TestStartup::translations()
{
    QFETCH(QString, locale);
    QFETCH(QString, menu);
    QFETCH(QString, undo);
    QFETCH(bool, refusalTranslated);
    QTranslator program;
    QTranslator toolkit;
    QTranslator additions;
    // The translators are stack objects and the application does not own them. They must be
    // removed before the function returns, or the application would keep pointers to destroyed
    // objects.
    LoadTranslations(program, toolkit, additions, locale);

    QCOMPARE(QCoreApplication::translate("MainWindow", "&File"), menu);
    // The line edits' context menu is the toolkit's.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
    // The refusal text differs from its English wording only when the program catalogue translated
    // it.
    QCOMPARE(AlreadyRunningText() != QStringLiteral("<b>Scribant is already active!</b><br><br>Check the taskbar or "
                                                    "find it by pressing ALT+TAB."),
             refusalTranslated);
    // The default opening text starts with "My name is" only in English, so it checks the same
    // flag from the other side.
    QCOMPARE(CPresetGeneral::DefaultOpeningText().startsWith(QStringLiteral("My name is")), !refusalTranslated);
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);
    QCoreApplication::removeTranslator(&additions);
}

void TestStartup::standardButtons_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");
    // Dutch button texts come from the toolkit's catalogue. Swedish ones come from the additions
    // translator, which fills in what the toolkit's catalogue lacks.
    QTest::addRow("Dutch: the toolkit's catalogue")
        << QStringLiteral("nl_NL") << QStringLiteral("&Ja") << QStringLiteral("&Nee") << QStringLiteral("Annuleren")
        << QStringLiteral("Zoeken in:");
    QTest::addRow("Swedish: our additions to the toolkit's catalogue")
        << QStringLiteral("sv_SE") << QStringLiteral("&Ja") << QStringLiteral("&Nej") << QStringLiteral("Avbryt")
        << QStringLiteral("Leta i:");
    QTest::addRow("German: English") << QStringLiteral("de_DE") << QStringLiteral("&Yes") << QStringLiteral("&No")
                                     << QStringLiteral("Cancel") << QStringLiteral("Look in:");
}

// The standard buttons of every box and the file dialog speak the user's
// language, so that a question that names its buttons ("Choose No ...")
// matches them.
void TestStartup::standardButtons()
{
    QFETCH(QString, locale);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    QTranslator program;
    QTranslator toolkit;
    QTranslator additions;
    LoadTranslations(program, toolkit, additions, locale);

    QMessageBox question(QMessageBox::Question, QStringLiteral("title"), QStringLiteral("text"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(question.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(question.button(QMessageBox::No)->text(), no);
    QCOMPARE(question.button(QMessageBox::Cancel)->text(), cancel);
    // A QDialogButtonBox must show the same texts as the message box, so that both kinds of dialog
    // agree.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), yes);
    QFileDialog files;
    // The widget-based dialog is forced here. A native dialog has no "lookInLabel" child to read.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(ScribantTest::child<QLabel>(&files, "lookInLabel")->text(), lookIn);

    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&toolkit);
    QCoreApplication::removeTranslator(&additions);
}

void TestStartup::hardwareProblemNamesEveryDevice()
{
    // The device names are kept as given, angle brackets and all, so the text is plain rather than
    // HTML-escaped. Each name gets its own line.
    const QString text = HardwareProblemText({QStringLiteral("Device <A>"), QStringLiteral("Device B")});
    QVERIFY(text.startsWith(QStringLiteral("A hardware problem has been detected on your computer!\n")));
    QVERIFY(text.contains(QStringLiteral("is/are:\nDevice <A>\nDevice B\n\nI kindly ask you")));
    QVERIFY(text.endsWith(QStringLiteral(" .\nThank you!")));
}

QList<QLabel*> TestStartup::splashes()
{
    QList<QLabel*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->windowType() == Qt::SplashScreen)
            found.append(label);
    }
    return found;
}

void TestStartup::splashShowsAndGoes_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("scale");
    QTest::addColumn<QSize>("size");
    // The 480 x 240 picture, scaled to a quarter of the 800-pixel screen, gives 200 wide. Its 2:1
    // shape gives 100 high. A missing picture yields an empty 0 x 0 pixmap.
    QTest::addRow("the splash picture") << QStringLiteral(":/images/res/splash.png") << false << QSize(480, 240);
    QTest::addRow("scaled into a quarter of the screen's width")
        << QStringLiteral(":/images/res/splash.png") << true << QSize(200, 100);
    QTest::addRow("a missing picture gives an empty window") << QStringLiteral(":/images/res/none.png") << false
                                                             << QSize(0, 0);
}

void TestStartup::splashShowsAndGoes()
{
    QFETCH(QString, picture);
    QFETCH(bool, scale);
    QFETCH(QSize, size);
    // This only holds if the previous row's splash has already gone, which the wait at the end of
    // that row ensures.
    QVERIFY(splashes().isEmpty());
    // The offscreen screen is 800 pixels wide: a quarter is 200.
    ShowSplashScreen(picture, 0, scale);
    const QList<QLabel*> shown = splashes();
    QCOMPARE(shown.size(), 1);
    QLabel* label = shown.first();
    QVERIFY(label->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(label->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(label->pixmap().size(), size);
    // An empty window has no meaningful centre, so the centring check is skipped for it.
    if (!size.isEmpty()) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The splash is centred on the primary screen's available area, not on its full geometry.
        QCOMPARE(QRect(label->pos(), size).center(), screen.center());
    }
    // Nothing here closes the splash. QTRY_VERIFY polls until it goes by itself and fails if it
    // stays past the timeout.
    QTRY_VERIFY(splashes().isEmpty());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
