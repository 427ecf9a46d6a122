// Text from outside the keyboard (paste, middle click, drop) into the plain
// bounded editor (the opening-text box) and into the reporter's editor built
// on it, with real keys, mouse and drag events on real (offscreen) widgets.

#include "editor/autocorrectedit.h"
#include "editor/boundedtextedit.h"
#include "editor/outsidetext.h"
#include "tests/common/testsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString kBefore = QStringLiteral("typed ");

// Offers text in the given formats and counts how often its data is asked
// for, in any format.
class CCountingMimeData : public QMimeData
{
public:
    explicit CCountingMimeData(QString text, QStringList formats = {QStringLiteral("text/plain")})
        : m_text(std::move(text))
        , m_formats(std::move(formats))
    {
    }
    QStringList formats() const override { return m_formats; }
    bool hasFormat(const QString& format) const override { return m_formats.contains(format); }
    int Fetches() const { return m_fetches; }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        Q_UNUSED(type);
        ++m_fetches;
        if (format.startsWith(QLatin1String("text/plain")) && m_formats.contains(format))
            return m_text;
        return QVariant();
    }

private:
    QString m_text;
    QStringList m_formats;
    mutable int m_fetches = 0;
};

// The protected insertion that paste, middle click and drop end in.
struct CInsertion : CBoundedTextEdit
{
    static void Insert(CBoundedTextEdit* edit, const QMimeData* source)
    {
        (edit->*(&CInsertion::insertFromMimeData))(source);
    }
};

// "plain": the bounded editor alone; "reporter": the reporter's editor.
std::unique_ptr<CBoundedTextEdit> shownEdit(const QString& kind)
{
    std::unique_ptr<CBoundedTextEdit> edit;
    if (kind == QLatin1String("reporter"))
        edit = std::make_unique<CAutoCorrectEdit>();
    else
        edit = std::make_unique<CBoundedTextEdit>();
    edit->resize(600, 300);
    edit->show();
    edit->activateWindow();
    edit->setFocus();
    if (!QTest::qWaitForWindowExposed(edit.get()))
        return nullptr;
    edit->setPlainText(kBefore);
    edit->moveCursor(QTextCursor::End);
    return edit;
}

// Data of the named kind; "null" gives none.
QMimeData* makeData(const QString& kind)
{
    if (kind == QLatin1String("null"))
        return nullptr;
    auto* data = new QMimeData;
    if (kind == QLatin1String("html only"))
        data->setHtml(QStringLiteral("<b>bold</b>"));
    else if (kind == QLatin1String("image only"))
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    else if (kind == QLatin1String("empty text"))
        data->setText(QString());
    return data;
}

// Hands data (owned by the caller, may be null) to the editor on the named
// road: the paste keys and action take it from the clipboard, the middle
// click from the X11 selection, a drop from the drag.
void bring(CBoundedTextEdit* edit, const QString& road, QMimeData* data)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (road == QLatin1String("call")) {
        CInsertion::Insert(edit, data);
        delete data;
    } else if (road == QLatin1String("drop")) {
        QWidget* viewport = edit->viewport();
        const QPoint aim = edit->cursorRect().center();
        QDragEnterEvent enter(aim, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(aim), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        delete data;
    } else if (road == QLatin1String("middle click")) {
        if (data)
            clipboard->setMimeData(data, QClipboard::Selection);
        else
            clipboard->clear(QClipboard::Selection);
        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, Qt::NoModifier, edit->cursorRect().center());
    } else {
        if (data)
            clipboard->setMimeData(data);
        else
            clipboard->clear();
        if (road == QLatin1String("Ctrl+V"))
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        else if (road == QLatin1String("Shift+Insert"))
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        else
            edit->paste();
    }
}

bool roadNeedsSelection(const QString& road)
{
    return road == QLatin1String("middle click");
}

} // namespace

class TestBoundedTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScribantTest::failOnConnectionWarnings(); }
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // Data without text inserts nothing, and never reaches the toolkit's own
    // insertion, which crashes on it (Debian 12).
    void dataWithoutTextInsertsNothing_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("data");
        for (const char* editor : {"plain", "reporter"}) {
            for (const char* road : {"Ctrl+V", "Shift+Insert", "paste action", "middle click", "drop", "call"}) {
                for (const char* data : {"null", "no formats", "html only", "image only", "empty text"}) {
                    // A drag always carries data.
                    if (QLatin1String(road) == QLatin1String("drop") && QLatin1String(data) == QLatin1String("null"))
                        continue;
                    QTest::addRow("%s, %s, %s", editor, road, data) << editor << road << data;
                }
            }
        }
    }

    void dataWithoutTextInsertsNothing()
    {
        QFETCH(QString, editor);
        QFETCH(QString, road);
        QFETCH(QString, data);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        QSignalSpy refused(edit.get(), &CBoundedTextEdit::sig_OutsideTextRefused);
        bring(edit.get(), road, makeData(data));
        QCOMPARE(edit->toPlainText(), kBefore);
        QCOMPARE(refused.count(), 0);
        // The editor goes on as before.
        QTest::keyClicks(edit.get(), QStringLiteral("on"));
        QCOMPARE(edit->toPlainText(), kBefore + QStringLiteral("on"));
    }

    // Text up to the bound goes in whole; one character more inserts nothing
    // and is reported once.
    void textWithinTheBound_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("road");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("inserted");
        for (const char* editor : {"plain", "reporter"}) {
            for (const char* road : {"Ctrl+V", "paste action", "middle click", "drop", "call"}) {
                QTest::addRow("%s, %s, a few words", editor, road) << editor << road << qsizetype(9) << true;
                QTest::addRow("%s, %s, one above the bound", editor, road)
                    << editor << road << kMaxOutsideTextChars + 1 << false;
            }
            QTest::addRow("%s, at the bound", editor) << editor << "call" << kMaxOutsideTextChars << true;
        }
    }

    void textWithinTheBound()
    {
        QFETCH(QString, editor);
        QFETCH(QString, road);
        QFETCH(qsizetype, size);
        QFETCH(bool, inserted);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        QSignalSpy refused(edit.get(), &CBoundedTextEdit::sig_OutsideTextRefused);
        // Lines of 80 characters, as ordinary text has them.
        QString text;
        text.reserve(size);
        while (text.size() < size)
            text += text.size() % 81 == 80 ? QLatin1Char('\n') : QLatin1Char(char('a' + text.size() % 26));
        auto* data = new QMimeData;
        data->setText(text);
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText() == kBefore + text, inserted);
        if (!inserted)
            QCOMPARE(edit->toPlainText(), kBefore);
        QCOMPARE(refused.count(), inserted ? 0 : 1);
    }

    // Data that offers many formats is asked for its text once, in one
    // format: another program that owns it may never answer, and each
    // question then costs the toolkit's wait.
    void textAskedForOnce_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("road");
        for (const char* editor : {"plain", "reporter"}) {
            for (const char* road : {"Ctrl+V", "middle click"})
                QTest::addRow("%s, %s", editor, road) << editor << road;
        }
    }

    void textAskedForOnce()
    {
        QFETCH(QString, editor);
        QFETCH(QString, road);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        QStringList formats = {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8"),
                               QStringLiteral("text/html"), QStringLiteral("text/uri-list")};
        for (int i = 0; i < 19; ++i)
            formats << QStringLiteral("application/x-other-%1").arg(i);
        auto* data = new CCountingMimeData(QStringLiteral("caf\u00e9"), formats);
        bring(edit.get(), road, data); // the clipboard owns it now
        QCOMPARE(edit->toPlainText(), kBefore + QStringLiteral("caf\u00e9"));
        QCOMPARE(data->Fetches(), 1);
    }

    // A drag over the editor asks only whether the data offers text: each
    // position would otherwise fetch all of it. The drop fetches it once
    // (the toolkit's own text query asks in two formats).
    void dragFetchesTheTextOnlyOnDrop_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addRow("plain") << "plain";
        QTest::addRow("reporter") << "reporter";
    }

    void dragFetchesTheTextOnlyOnDrop()
    {
        QFETCH(QString, editor);
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        const QString text = QStringLiteral("dropped");
        CCountingMimeData data(text);
        QWidget* viewport = edit->viewport();
        const QPoint aim = edit->cursorRect().center();
        QDragEnterEvent enter(aim, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        for (int i = 0; i < 5; ++i) {
            QDragMoveEvent move(aim + QPoint(i, 0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &move);
            QVERIFY(move.isAccepted());
        }
        QCOMPARE(data.Fetches(), 0);
        QDropEvent drop(QPointF(aim), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        QCOMPARE(edit->toPlainText(), kBefore + text);
        QCOMPARE(data.Fetches(), 1);
    }
};

QTEST_MAIN(TestBoundedTextEdit)
#include "tst_boundedtextedit.moc"
