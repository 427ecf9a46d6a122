#include "editor/autocorrectedit.h"
#include "editor/autohideborderframe.h"
#include "editor/movableplaintextwidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/textviewerdlg.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/testsupport.h"
#include "widgets/screenarea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The window layout file (Scribant.ini) may ask for what does not fit the
// screen: hand-edited, or written on a larger desk of monitors. The window
// and its text pane then still lie within the screen, and what is saved on
// closing is what was shown. The program runs on one screen of 1600 x 900.

namespace {

using ScribantTest::child;

QString RectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// What the window layout file holds for a window of that geometry and state.
QByteArray GeometryOf(const QRect& geometry, Qt::WindowStates state)
{
    QWidget window;
    window.setGeometry(geometry);
    if (state != Qt::WindowNoState)
        window.setWindowState(state);
    return window.saveGeometry();
}

// What QWidget::saveGeometry writes (version 3.0) for a window of that
// geometry, with no frame, on the first screen, that screen screenWidth wide.
QByteArray GeometrySavedOn(const QRect& geometry, bool maximised, int screenWidth)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << geometry << geometry << qint32(0) << quint8(maximised)
        << quint8(false) << qint32(screenWidth) << geometry;
    return bytes;
}

QStringList Numbers(const QList<int>& sizes)
{
    QStringList entries;
    for (int size : sizes)
        entries.append(QString::number(size));
    return entries;
}

} // namespace

class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Scribant")); }

    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        QVERIFY(ScribantTest::sandboxMainWindowRun(*m_home));
        QVERIFY(QDir().mkpath(DataPath(QString())));
    }

    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        m_home.reset();
    }

    void geometryWithinTheScreen_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("sizeKept");
        // The width of the screen it was saved on; 0: this one.
        QTest::addColumn<int>("savedOnWidth");

        QTest::addRow("100,000 x 100,000") << QRect(0, 0, 100000, 100000) << false << false << 0;
        QTest::addRow("5,000 x 5,000") << QRect(0, 0, 5000, 5000) << false << false << 0;
        QTest::addRow("20,000 x 3,000") << QRect(0, 0, 20000, 3000) << false << false << 0;
        QTest::addRow("beyond the right and bottom edges") << QRect(1400, 700, 900, 700) << false << true << 0;
        QTest::addRow("on a monitor that is gone") << QRect(5000, 300, 1000, 700) << false << true << 0;
        QTest::addRow("maximised, its normal size 100,000 x 100,000")
            << QRect(0, 0, 100000, 100000) << true << false << 0;
        // The toolkit refuses a geometry saved on a screen whose width
        // differs by more than a quarter, and the window came back maximised.
        QTest::addRow("saved on a screen 1,024 wide") << QRect(560, 170, 799, 576) << false << true << 1024;
        QTest::addRow("saved on a screen 3,840 wide") << QRect(560, 170, 799, 576) << false << true << 3840;
        QTest::addRow("maximised, saved on a screen 3,840 wide")
            << QRect(560, 170, 799, 576) << true << true << 3840;
        QTest::addRow("100,000 x 100,000, saved on a screen 3,840 wide")
            << QRect(0, 0, 100000, 100000) << false << false << 3840;
    }

    // The window, its frame and the image it is drawn into lie within the
    // screen; its normal geometry does too, and that is what is saved.
    void geometryWithinTheScreen()
    {
        QFETCH(QRect, geometry);
        QFETCH(bool, maximised);
        QFETCH(bool, sizeKept);
        QFETCH(int, savedOnWidth);
        WriteLayout({{QStringLiteral("GEOMETRY"),
                      savedOnWidth ? GeometrySavedOn(geometry, maximised, savedOnWidth)
                                   : GeometryOf(geometry, maximised ? Qt::WindowMaximized : Qt::WindowNoState)}});
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();

        QRect shown;
        {
            auto window = StartWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QCOMPARE(bool(window->windowState() & Qt::WindowMaximized), maximised);
            QVERIFY2(available.contains(window->frameGeometry()), qPrintable(RectText(window->frameGeometry())));
            QVERIFY2(available.contains(window->normalGeometry()), qPrintable(RectText(window->normalGeometry())));
            if (sizeKept)
                QCOMPARE(window->normalGeometry().size(), geometry.size());
            // Where it fits, it is where it was left.
            if (sizeKept && available.contains(geometry))
                QCOMPARE(window->normalGeometry(), geometry);
            const QBackingStore* store = window->backingStore();
            QVERIFY(store);
            QTRY_VERIFY2(store->size().width() <= available.width() && store->size().height() <= available.height(),
                         qPrintable(QStringLiteral("%1x%2").arg(store->size().width()).arg(store->size().height())));
            // Every button of the window can be reached.
            const QRect window1 = window->geometry();
            for (const QWidget* button : window->findChildren<QAbstractButton*>()) {
                if (!button->isVisible())
                    continue;
                const QRect rect(button->mapTo(window.get(), QPoint(0, 0)), button->size());
                QVERIFY2(QRect(QPoint(0, 0), window1.size()).contains(rect), qPrintable(button->objectName()));
            }
            shown = window->normalGeometry();
            QVERIFY(window->close());
        }
        // What was shown is saved.
        QWidget probe;
        QVERIFY(probe.restoreGeometry(ReadLayout(QStringLiteral("GEOMETRY")).toByteArray()));
        QCOMPARE(bool(probe.windowState() & Qt::WindowMaximized), maximised);
        QCOMPARE(probe.normalGeometry().size(), shown.size());
    }

    void paneSizesWithinTheScreen_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("verticalTaken");
        QTest::addColumn<bool>("horizontalTaken");

        QTest::addRow("2147483647 six times") << QStringList(6, QStringLiteral("2147483647")) << false << false;
        QTest::addRow("100000, 100, ...")
            << QStringList{"100000", "100", "100", "100000", "100", "100"} << false << false;
        QTest::addRow("wider than the screen")
            << QStringList{"20", "500", "20", "20", "3000", "20"} << true << false;
        QTest::addRow("a part of no size") << QStringList{"0", "500", "20", "20", "800", "20"} << false << true;
        QTest::addRow("negative") << QStringList{"-500", "900", "20", "20", "800", "20"} << false << true;
        QTest::addRow("not numbers") << QStringList{"a", "b", "c", "d", "e", "f"} << false << false;
        QTest::addRow("sizes that fit") << QStringList{"20", "500", "20", "20", "900", "20"} << true << true;
        // Hand-edited: a text of 225 x 102 pixels that showed a few letters.
        QTest::addRow("a text of one pixel each way")
            << QStringList{"500", "1", "10", "300", "1", "10"} << false << false;
        QTest::addRow("a text one line high") << QStringList{"20", "30", "20", "20", "900", "20"} << false << true;
        QTest::addRow("a text two letters wide") << QStringList{"20", "500", "20", "20", "40", "20"} << true << false;
    }

    // Sizes that do not fit the screen leave that splitter of the text pane
    // as its form makes it; those that fit are taken. Either way the sizes
    // shown are saved.
    void paneSizesWithinTheScreen()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, verticalTaken);
        QFETCH(bool, horizontalTaken);
        const QList<int> defaultVertical = DefaultPaneSizes(true);
        const QList<int> defaultHorizontal = DefaultPaneSizes(false);
        WriteLayout({{QStringLiteral("EDITFRAME"), entries}, {QStringLiteral("EDITFRAMEMIRROR"), entries}});

        QList<int> shown;
        {
            auto window = StartWindow();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            auto* pane = child<CMovablePlaintextWidget>(window.get(), "widgetMPW");
            const QList<int> vertical = pane->GetSplitterVertical()->sizes();
            const QList<int> horizontal = pane->GetSplitterHorizontal()->sizes();
            // Taken: 20 : 500 : 20 or 20 : 800 (or 900) : 20 of the pane.
            if (verticalTaken)
                QVERIFY(vertical.at(1) > 10 * vertical.at(0));
            else
                QCOMPARE(vertical, defaultVertical);
            if (horizontalTaken)
                QVERIFY(horizontal.at(1) > 10 * horizontal.at(0));
            else
                QCOMPARE(horizontal, defaultHorizontal);
            // The text takes most of the pane.
            const QWidget* text = pane->GetEditFrame();
            QVERIFY2(text->width() > pane->width() / 2 && text->height() > pane->height() / 2,
                     qPrintable(RectText(text->geometry())));
            shown = vertical + horizontal;
            QVERIFY(window->close());
        }
        QCOMPARE(ReadLayout(QStringLiteral("EDITFRAME")).toStringList(), Numbers(shown));
        // The mirror was not shown: it has no sizes to save, and sizes it
        // did not take are not kept either.
        if (verticalTaken && horizontalTaken)
            QCOMPARE(ReadLayout(QStringLiteral("EDITFRAMEMIRROR")).toStringList(), entries);
        else
            QVERIFY(!ReadLayout(QStringLiteral("EDITFRAMEMIRROR")).isValid());
    }

    // The mirror takes sizes that fit a screen and leaves the rest.
    void mirrorPaneSizes_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("applied");
        QTest::addRow("2147483647 six times") << QStringList(6, QStringLiteral("2147483647")) << false;
        QTest::addRow("100000, 100, ...")
            << QStringList{"100000", "100", "100", "100000", "100", "100"} << false;
        QTest::addRow("sizes that fit") << QStringList{"20", "500", "20", "20", "900", "20"} << true;
        QTest::addRow("a text of one pixel each way") << QStringList{"500", "1", "10", "300", "1", "10"} << false;
    }

    void mirrorPaneSizes()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, applied);
        WriteLayout({{QStringLiteral("EDITFRAMEMIRROR"), entries}});
        auto window = StartWindow();
        CTextviewerDlg* mirror = window->GetMirror();
        mirror->setGeometry(QGuiApplication::primaryScreen()->geometry());
        mirror->show();
        QVERIFY(QTest::qWaitForWindowExposed(mirror));
        const CMovablePlaintextWidget* pane = mirror->GetMovableWidget();
        const QList<int> vertical = pane->GetSplitterVertical()->sizes();
        QCOMPARE(vertical.at(1) > 10 * vertical.at(0), applied);
        const QWidget* text = pane->GetEditFrame();
        QVERIFY(text->width() > pane->width() / 2 && text->height() > pane->height() / 2);
        QVERIFY(window->close());
    }

    // A window closed in full screen comes back maximised, as leaving full
    // screen leaves it, whether it was maximised before or not.
    void closedInFullScreenComesBackMaximised_data()
    {
        QTest::addColumn<bool>("maximisedBefore");
        QTest::addRow("maximised before") << true;
        QTest::addRow("normal before") << false;
    }

    void closedInFullScreenComesBackMaximised()
    {
        QFETCH(bool, maximisedBefore);
        {
            auto window = StartWindow();
            if (!maximisedBefore) {
                window->showNormal();
                window->setGeometry(100, 100, 900, 600);
            }
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            CAutoCorrectEdit* editor = child<CMovablePlaintextWidget>(window.get(), "widgetMPW")->GetEditor();
            QTest::keyClick(editor, Qt::Key_F11);
            QVERIFY(window->isFullScreen());
            QVERIFY(window->close());
        }
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        QVERIFY(!window->isFullScreen());
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        window->slot_ShowWithActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QCOMPARE(window->geometry().size(),
                 (QGuiApplication::primaryScreen()->availableGeometry() - FrameMargins(window.get())).size());
        QVERIFY(window->close());
    }

private:
    QString DataPath(const QString& name) const
    {
        return m_home->path() + QStringLiteral("/config/.karnodex/") + name;
    }

    void WriteLayout(const QList<QPair<QString, QVariant>>& values)
    {
        QSettings ini(DataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            ini.setValue(key, value);
    }

    QVariant ReadLayout(const QString& key) const
    {
        QSettings ini(DataPath(QStringLiteral("Scribant.ini")), QSettings::IniFormat);
        return ini.value(key);
    }

    std::unique_ptr<MainWindow> StartWindow()
    {
        auto window = std::make_unique<MainWindow>(nullptr, &m_prompt);
        window->slot_ShowWithActivate();
        return window;
    }

    // The sizes of the main text pane's vertical or horizontal splitter in
    // a window started without any pane sizes, maximised on the screen.
    QList<int> DefaultPaneSizes(bool vertical)
    {
        const QString ini = DataPath(QStringLiteral("Scribant.ini"));
        QFile::remove(ini);
        auto window = StartWindow();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return {};
        auto* pane = child<CMovablePlaintextWidget>(window.get(), "widgetMPW");
        const QList<int> sizes =
            vertical ? pane->GetSplitterVertical()->sizes() : pane->GetSplitterHorizontal()->sizes();
        window->close();
        window.reset();
        QFile::remove(ini);
        return sizes;
    }

    std::unique_ptr<QTemporaryDir> m_home;
    ScribantTest::CScriptedPrompt m_prompt;
};

// One screen of 1600 x 900.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!ScribantTest::useOffscreenScreens(dir, {{QStringLiteral("desk"), QRect(0, 0, 1600, 900)}}))
        return 1;
    QApplication app(argc, argv);
    TestMainWindowLayout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_windowlayout.moc"
