/*
 * Tests a text browser subclass. Its document may load pictures only from data: addresses or
 * compiled-in qrc resources, and must refuse local paths, file addresses, names on the search path
 * and web addresses. Clicking a link emits anchorClicked but neither navigates, changes the page
 * nor hands the address to the desktop. Lines break only at word boundaries. Each test points the
 * home folder at a temporary directory, which also holds the local picture and page used as
 * addresses.
 */
#include "services/dialogs/whatsnewbrowser.h"
#include "tests/common/testsupport.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDirIterator>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

// Encodes a 4×4 red picture as PNG in memory. Its width of 4 tells a loaded picture apart from a
// refused one, which is at most 1 pixel wide.
QByteArray PngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The first picture compiled into the toolkit itself, for a qrc: address.
QString ToolkitPicture()
{
    // Walks the toolkit's own resources recursively and returns the first PNG path, or an empty
    // string when there is none. In that case the qrc row is skipped.
    QDirIterator it(QStringLiteral(":/qt-project.org"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

// Records every address the program would hand to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by name, since it is registered as the handler's "open"
    // method.
    void open(const QUrl& url) { opened.append(url); }
};

class TestWhatsnewBrowser : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        QVERIFY(m_dir.isValid());
        ScribantTest::sandboxHome(m_dir);
    }

    // A real local.png is written into the folder, so the rows expecting false show a refusal
    // rather than a missing file.
    void loadsOnlyEmbeddedAndCompiledInPictures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loaded");
        const QString localFile = m_dir.filePath(QStringLiteral("local.png"));
        QFile file(localFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PngBytes());
        file.close();

        QTest::addRow("a data address") << QStringLiteral("data:image/PNG;base64,") + QString::fromLatin1(PngBytes().toBase64())
                                        << true;
        const QString toolkitPicture = ToolkitPicture();
        if (!toolkitPicture.isEmpty())
            QTest::addRow("a qrc address") << QStringLiteral("qrc") + toolkitPicture << true;
        QTest::addRow("an absolute path") << localFile << false;
        QTest::addRow("a file address") << QUrl::fromLocalFile(localFile).toString() << false;
        // This name would resolve against the search path set in the test, which points at the
        // folder holding local.png.
        QTest::addRow("a name relative to the search path") << QStringLiteral("local.png") << false;
        QTest::addRow("a web address") << QStringLiteral("http://127.0.0.1:9/local.png") << false;
    }
    void loadsOnlyEmbeddedAndCompiledInPictures()
    {
        QFETCH(QString, address);
        QFETCH(bool, loaded);
        CWhatsnewBrowser browser;
        browser.setSearchPaths({m_dir.path()});
        browser.setHtml(QStringLiteral("<p>News</p><img src='%1'>").arg(address));
        // Laid out and painted, as the picture layout has its own ways to a picture.
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        // The resource is looked up by the same address the HTML used.
        const QVariant picture = browser.document()->resource(QTextDocument::ImageResource, QUrl(address));
        // A refused picture is at most a blank pixel.
        QCOMPARE(qMax(picture.value<QPixmap>().width(), picture.value<QImage>().width()) > 1, loaded);
    }

    void clickedLinksLeaveThePageAsItIs()
    {
        UrlRecorder recorder;
        // Routing http, https and file to the recorder makes any attempt to open an address land
        // in opened instead of launching a program.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");

        CWhatsnewBrowser browser;
        browser.resize(400, 200);
        const QString html = QStringLiteral("<p><a href='https://www.scribant.invalid/'>web</a> and "
                                            "<a href='%1'>local</a></p>")
                                 .arg(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("page.html"))).toString());
        browser.setHtml(html);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        const QString before = browser.toHtml();
        QSignalSpy clicked(&browser, &QTextBrowser::anchorClicked);

        for (const QString& word : {QStringLiteral("web"), QStringLiteral("local")}) {
            QTextCursor cursor = browser.document()->find(word);
            QVERIFY(!cursor.isNull());
            // Moving one character into the word puts the cursor rectangle's centre on the link
            // text rather than at its edge.
            cursor.setPosition(cursor.selectionStart() + 1);
            const QPoint inside = browser.cursorRect(cursor).center();
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
        }

        // Both clicks emit anchorClicked, yet the source stays empty, the HTML is unchanged and
        // the recorder saw nothing.
        QCOMPARE(clicked.count(), 2);
        QVERIFY(browser.source().isEmpty());
        QCOMPARE(browser.toHtml(), before);
        QVERIFY(recorder.opened.isEmpty());
        // The handlers are removed before the recorder goes out of scope.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    // Breaking a word wider than the page takes time that grows with the
    // square of its length, so words are never broken.
    void breaksLinesOnlyBetweenWords()
    {
        CWhatsnewBrowser browser;
        // QTextEdit's default mode is WrapAtWordBoundaryOrAnywhere, so the subclass must set
        // WordWrap itself.
        QCOMPARE(browser.wordWrapMode(), QTextOption::WordWrap);
    }
};

QTEST_MAIN(TestWhatsnewBrowser)
#include "tst_whatsnewbrowser.moc"
