#include "editor/insertspecialsymbolsdialog.h"
#include "importexport/dialogs/importexportpresetsdialog.h"
#include "listpanes/addshortformdialog.h"
#include "listpanes/textdocumentviewerdialog.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/fullscreennotice.h"
#include "mainwindow/mainwindow.h"
#include "platform/settings.h"
#include "presets/presets.h"
#include "services/dialogs/httpupdatecheckerdialog.h"
#include "services/dialogs/httpupdatecheckerwidget.h"
#include "services/dialogs/preferencesdialog.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "tests/mainwindow/programlanguage.h"
#include "tests/support/versionfile.h"
#include "widgets/enternamedialog.h"
#include "widgets/windowscreenfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// A translation is often longer than the English text, and a control that
// the form gives a fixed size (or a window fixed at a size) then cuts it off.
// Every window is shown in English and in each catalogue, each page of its
// stacks and tabs in turn, and every button (check boxes and radio buttons
// too), label, group-box title and tab bar must have the room its text asks
// for. Each is shown on a small screen, 1920 x 1080 at scale 2 (960 x 540
// for the program), and on one of 1024 x 600: the window lies within the
// screen, and every button can be seen there, scrolled into view where the
// window's contents scroll.

namespace {

// The screens of this program (see main()).
const char* const kScreens[] = {"960 x 540", "1024 x 600"};

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Inside a scroll area the scroll bars bring the rest of a text into view;
// not so in the areas that only scroll a window's contents, which keep the
// room they need.
bool InScrollArea(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const QScrollArea*>(w) && !IsContentsScrollArea(w))
            return true;
    return false;
}

QString RectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The room widget's text asks for, and that text; an empty size for widgets
// that show no text of their own.
QSize NeededSize(const QWidget* widget, QString* text)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const auto* tool = qobject_cast<const QToolButton*>(widget);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return QSize();
        *text = button->text();
        return text->isEmpty() ? QSize() : button->minimumSizeHint();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        *text = label->text();
        if (text->isEmpty() || !label->pixmap().isNull())
            return QSize();
        // A word-wrapped label needs its longest word's width, and at its
        // width the height of all its lines.
        if (label->wordWrap())
            return QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
        return label->minimumSizeHint();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        *text = box->title();
        return text->isEmpty() ? QSize() : box->minimumSizeHint();
    }
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        // Less than all tabs' width hides tabs behind scroll arrows or cuts their texts.
        for (int i = 0; i < bar->count(); ++i)
            *text += (i ? QStringLiteral(" | ") : QString()) + bar->tabText(i);
        return QSize(bar->sizeHint().width(), bar->minimumSizeHint().height());
    }
    return QSize();
}

// The start of text, enough to tell which one it is.
QString Shortened(const QString& text)
{
    const QString simple = text.simplified();
    return simple.size() <= 60 ? simple : simple.left(60) + QStringLiteral("...");
}

// Lets every layout of window take its place after a change: a window fixed
// at its layout's size is resized by the window system, which may lay out
// its children again, so this goes on until the size stays.
void Settle(QWidget* window)
{
    QSize before;
    for (int round = 0; round < 50; ++round) {
        if (window->layout())
            window->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        if (round >= 2 && window->size() == before)
            return;
        before = window->size();
    }
}

// Brings page to the front of every stack and tab widget it lies in.
void ShowPage(QWidget* page, const QWidget* window)
{
    for (QWidget* w = page; w && w != window; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

// "where: object "text": 230x80, needs 262x96" for each control of window
// (each page of it) whose text needs more room than it has.
QStringList Shortfalls(QWidget* window, const QString& where)
{
    QStringList found;
    const auto check = [&] {
        Settle(window);
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || InScrollArea(widget, window))
                continue;
            QString text;
            const QSize needed = NeededSize(widget, &text);
            if (needed.isEmpty() || (widget->width() >= needed.width() && widget->height() >= needed.height()))
                continue;
            const QString shortfall = QStringLiteral("%1: %2 \"%3\": %4x%5, needs %6x%7")
                                          .arg(where, widget->objectName(), Shortened(text))
                                          .arg(widget->width())
                                          .arg(widget->height())
                                          .arg(needed.width())
                                          .arg(needed.height());
            if (!found.contains(shortfall))
                found << shortfall;
        }
    };
    check();
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            // A page that takes no room is one this place never shows.
            const QSizePolicy policy = stack->widget(i)->sizePolicy();
            if (policy.horizontalPolicy() == QSizePolicy::Ignored && policy.verticalPolicy() == QSizePolicy::Ignored)
                continue;
            ShowPage(stack->widget(i), window);
            check();
        }
        ShowPage(stack->widget(shown), window);
    }
    return found;
}

// "where: frame x,y wxh beyond the screen" when window does not lie within
// the available area of screen, and "where: object "text": ..." for each
// button that cannot be seen whole on screen, even scrolled into view (each
// page of the window's stacks in turn).
QStringList OffScreen(QWidget* window, const QScreen* screen, const QString& where)
{
    QStringList found;
    const QRect available = screen->availableGeometry();
    if (!available.contains(window->frameGeometry()))
        found << QStringLiteral("%1: frame %2 beyond the screen %3")
                     .arg(where, RectText(window->frameGeometry()), RectText(available));
    const auto check = [&] {
        Settle(window);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // A button of no size shows nothing (one without room for its
            // text is a shortfall above).
            if (!button->isVisibleTo(window) || button->size().isEmpty())
                continue;
            for (QWidget* w = button->parentWidget(); w && w != window; w = w->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(w))
                    area->ensureWidgetVisible(button, 0, 0);
            const QRect rect = GlobalRect(button);
            QString problem;
            for (QWidget* w = button->parentWidget(); w; w = w->parentWidget()) {
                const auto* area = qobject_cast<QScrollArea*>(w);
                if (area && !GlobalRect(area->viewport()).contains(rect))
                    problem = QStringLiteral("not in view");
            }
            if (!GlobalRect(window).contains(rect))
                problem = QStringLiteral("beyond the window");
            else if (!available.contains(rect))
                problem = QStringLiteral("beyond the screen");
            if (problem.isEmpty())
                continue;
            const QString text = QStringLiteral("%1: %2 \"%3\": %4 at %5")
                                     .arg(where, button->objectName(), Shortened(button->text()), problem,
                                          RectText(rect));
            if (!found.contains(text))
                found << text;
        }
    };
    check();
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            ShowPage(stack->widget(i), window);
            check();
        }
        ShowPage(stack->widget(shown), window);
    }
    return found;
}

// Shows window on screen as the user sees it (placed near the screen's top
// left corner) and returns its shortfalls and what lies off the screen.
QStringList ShownShortfalls(QWidget* window, const QScreen* screen, const QString& where)
{
    window->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {where + QStringLiteral(": not shown")};
    return Shortfalls(window, where) + OffScreen(window, screen, where);
}

// The layout file's geometry of a window maximised on screen.
QByteArray MaximisedOn(const QScreen* screen)
{
    QWidget probe;
    probe.setGeometry(screen->availableGeometry().adjusted(40, 40, -40, -40));
    probe.setWindowState(Qt::WindowMaximized);
    return probe.saveGeometry();
}

} // namespace

class TestMainWindowTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Scribant"));
        ScribantTest::failOnConnectionWarnings();
    }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
    }

    void cleanup()
    {
        // Destroyed translators leave the application on their own.
        m_language.reset();
        QDir::setCurrent(QDir::tempPath());
        m_home.reset();
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("screen");
        const QStringList windows{"main window",
                                  "special symbols",
                                  "add abbreviation",
                                  "import/export",
                                  "preferences",
                                  "about",
                                  "update check",
                                  "update check, newer version",
                                  "update check, no answer",
                                  "name",
                                  "print preview"};
        const QList<QPair<const char*, const char*>> languages{
            {"English", "en_US"}, {"Dutch", "nl_NL"}, {"Swedish", "sv_SE"}};
        for (const QString& window : windows) {
            for (const auto& [language, locale] : languages)
                for (const char* screen : kScreens)
                    QTest::addRow("%s, %s, %s", qPrintable(window), language, screen)
                        << window << QString::fromLatin1(locale) << QString::fromLatin1(screen);
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, window);
        QFETCH(QString, locale);
        QFETCH(QString, screen);
        m_language = std::make_unique<ScribantTest::CProgramLanguage>(locale);
        const QScreen* target = ScreenNamed(screen);
        QVERIFY(target);

        const QStringList shortfalls = ShortfallsOf(window, target);
        QVERIFY2(shortfalls.isEmpty(), qPrintable(shortfalls.join(QLatin1Char('\n'))));
    }

    // The check itself: each kind of control that is given too little room is
    // named, on whichever page of a stack it lies; text in a scroll area and a
    // page that takes no room are left alone.
    void shortfallsAreFound()
    {
        const QString text = QStringLiteral("a text much longer than the room it is given");
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        auto* button = new QPushButton(text);
        button->setObjectName(QStringLiteral("fixedButton"));
        button->setFixedSize(60, 20);
        layout->addWidget(button);
        auto* box = new QGroupBox(text);
        box->setObjectName(QStringLiteral("narrowBox"));
        box->setMaximumWidth(60);
        layout->addWidget(box);
        auto* tabs = new QTabWidget;
        tabs->addTab(new QWidget, text);
        tabs->addTab(new QWidget, text);
        tabs->setMaximumWidth(150);
        layout->addWidget(tabs);
        auto* stack = new QStackedWidget;
        stack->addWidget(new QWidget);
        auto* wrapped = new QLabel(text + QLatin1Char(' ') + text);
        wrapped->setObjectName(QStringLiteral("squeezedLabel"));
        wrapped->setWordWrap(true);
        wrapped->setFixedSize(120, 20);
        stack->addWidget(wrapped);
        auto* ignored = new QLabel(text);
        ignored->setFixedWidth(20);
        ignored->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        stack->addWidget(ignored);
        layout->addWidget(stack);
        auto* area = new QScrollArea;
        auto* scrolled = new QLabel(text);
        scrolled->setFixedWidth(20);
        area->setWidget(scrolled);
        layout->addWidget(area);

        const QStringList found = ShownShortfalls(&window, QGuiApplication::primaryScreen(), QStringLiteral("test"));
        QCOMPARE(found.size(), 4);
        for (const char* name : {"fixedButton", "narrowBox", "qt_tabwidget_tabbar", "squeezedLabel"})
            QVERIFY2(found.filter(QStringLiteral("test: %1 ").arg(QLatin1String(name))).size() == 1,
                     qPrintable(found.join(QLatin1Char('\n'))));
        QCOMPARE(stack->currentIndex(), 0);
    }

private:
    // The window named as in everyTextFits_data(), made as the program
    // makes it, on screen.
    QStringList ShortfallsOf(const QString& name, const QScreen* screen)
    {
        ScribantTest::CScriptedPrompt prompt;
        CPresets presets;
        CSettings settings(m_home->filePath(QStringLiteral("window.ini")));
        if (name == QLatin1String("main window")) {
            {
                // Maximised on screen when it was closed last time.
                QSettings layout(m_home->filePath(QStringLiteral("config/.karnodex/Scribant.ini")),
                                 QSettings::IniFormat);
                layout.setValue(QStringLiteral("GEOMETRY"), MaximisedOn(screen));
            }
            MainWindow window(nullptr, &prompt);
            window.slot_ShowWithActivate();
            if (!QTest::qWaitForWindowExposed(&window))
                return {name + QStringLiteral(": not shown")};
            // Every frame the user can open, and the notice of full screen.
            for (const char* frame : {"frameShortforms", "frameScriptplayer", "frameAppearance"})
                ScribantTest::child<QWidget>(&window, frame)->show();
            CFullscreenNotice::Show(&window, 60000);
            const QStringList found = Shortfalls(&window, name) + OffScreen(&window, screen, name);
            window.close();
            return found;
        }
        std::unique_ptr<QWidget> window;
        CInsertSpecialSymbolsDialog symbols;
        if (name == QLatin1String("special symbols")) {
            return ShownShortfalls(&symbols, screen, name);
        } else if (name == QLatin1String("add abbreviation")) {
            window = std::make_unique<CAddShortformDialog>(nullptr, &symbols);
        } else if (name == QLatin1String("import/export")) {
            window = std::make_unique<CImportExportPresetsDialog>(&presets, nullptr, &prompt);
        } else if (name == QLatin1String("preferences")) {
            window = std::make_unique<CPreferencesDialog>(&presets);
        } else if (name == QLatin1String("about")) {
            window = std::make_unique<CAboutDialog>(nullptr, &settings);
        } else if (name == QLatin1String("update check")) {
            window = std::make_unique<CHttpUpdateCheckerDialog>(nullptr, QStringLiteral("Scribant"),
                                                                QStringLiteral("https://update.invalid/v.json"), true,
                                                                &settings, 28, 14);
        } else if (name.startsWith(QLatin1String("update check, "))) {
            return UpdateResultShortfalls(name, screen, &settings);
        } else if (name == QLatin1String("name")) {
            window = std::make_unique<CEnterNameDialog>(
                nullptr,
                QCoreApplication::translate("CAutoCorrectWidget", "Create duplicate from list '%1'.")
                    .arg(QStringLiteral("<default>")),
                QStringLiteral("name"));
        } else if (name == QLatin1String("print preview")) {
            window = std::make_unique<CTextDocumentViewerDialog>(
                nullptr, QCoreApplication::translate("CAutoCorrectWidget", "Preview"));
        }
        if (!window)
            return {name + QStringLiteral(": no such window")};
        return ShownShortfalls(window.get(), screen, name);
    }

    // The start-up update window as the program makes it, once the check
    // has shown its result: a newer version, or no answer from the server.
    static QStringList UpdateResultShortfalls(const QString& name, const QScreen* screen, CSettings* settings)
    {
        ScribantTest::LoopbackHttpServer server;
        if (!server.Listen())
            return {name + QStringLiteral(": no server")};
        server.SetAnswer(ScribantTest::kVersionPath, ScribantTest::VersionAnswer(4));
        const bool answered = name.endsWith(QLatin1String("newer version"));
        const QString url = answered ? server.Url(ScribantTest::kVersionPath) : ScribantTest::RefusedUrl();
        // A known version, last confirmed long ago: the longest texts of both pages.
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-40);
        settings->setValue(QStringLiteral("VERSIONCHECKER/currentversion"), QStringLiteral("2.2.3.215"));
        settings->setValue(QStringLiteral("VERSIONCHECKER/prevtestdate"), longAgo);
        settings->setValue(QStringLiteral("VERSIONCHECKER/webversiondate"), longAgo);
        settings->setValue(QStringLiteral("VERSIONCHECKER/webversion"), QStringLiteral("2.2.3"));
        CHttpUpdateCheckerDialog dialog(nullptr, QStringLiteral("Scribant"), url, true, settings, 28, 14);
        dialog.SetDownloadInfo(
            QCoreApplication::translate("MainWindow", "Scribant"), QStringLiteral("www.scribant.invalid"),
            QStringLiteral("https://www.scribant.invalid"),
            QCoreApplication::translate("MainWindow", "and download Scribant there."),
            QCoreApplication::translate("MainWindow", "Scribant also comes within the Karnodex tool collection; "
                                                      "download that instead if you need further Karnodex programs "
                                                      "too."));
        dialog.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return {name + QStringLiteral(": not shown")};
        auto* page = dialog.findChild<CHttpUpdateCheckerWidget*>();
        const auto* stack = page->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        page->StartAfter(0);
        if (!QTest::qWaitFor([stack] { return stack->currentIndex() != 0; }, 20000))
            return {name + QStringLiteral(": no result")};
        return Shortfalls(&dialog, name) + OffScreen(&dialog, screen, name);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<ScribantTest::CProgramLanguage> m_language;
};

// Two small screens side by side: 1920 x 1080 at scale 2 (the primary one)
// and 1024 x 600.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!ScribantTest::useOffscreenScreens(dir,
                                           {{QString::fromLatin1(kScreens[0]), QRect(0, 0, 960, 540)},
                                            {QString::fromLatin1(kScreens[1]), QRect(960, 0, 1024, 600)}},
                                           {2.0, 1.0}))
        return 1;
    QApplication app(argc, argv);
    TestMainWindowTextsFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_textsfit.moc"
