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
#include <QInputMethodEvent>
#include <QLocale>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>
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
// click from the X11 selection, a drop from the drag; an input method commits
// its text (a dictation or clipboard-history method commits whole texts).
void bring(CBoundedTextEdit* edit, const QString& road, QMimeData* data)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (road == QLatin1String("commit")) {
        QInputMethodEvent commit;
        commit.setCommitString(data ? data->text() : QString());
        QCoreApplication::sendEvent(edit, &commit);
        delete data;
    } else if (road == QLatin1String("call")) {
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

// The columns "editor" and "road", and a row for each editor on each road.
void addEditorRoadRows(std::initializer_list<const char*> roads)
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("road");
    for (const char* editor : {"plain", "reporter"}) {
        for (const char* road : roads)
            QTest::addRow("%s, %s", editor, road) << editor << road;
    }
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
            for (const char* road : {"Ctrl+V", "paste action", "middle click", "drop", "call", "commit"}) {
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
        addEditorRoadRows({"Ctrl+V", "middle click"});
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

    // Text from outside replaces the selection, and one undo takes it out
    // again, however many paragraphs it brings.
    void insertionIsOneUndoStep_data()
    {
        addEditorRoadRows({"Ctrl+V", "middle click", "drop", "call", "commit"});
    }

    void insertionIsOneUndoStep()
    {
        QFETCH(QString, editor);
        QFETCH(QString, road);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        // "typed |"
        const QString text = QStringLiteral("one\ntwo\r\nthree\u2029four");
        if (road != QLatin1String("middle click") && road != QLatin1String("drop")) {
            // "ty[ped ]|": the selection goes.
            edit->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
            edit->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
            edit->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
            edit->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        }
        const QString kept = edit->textCursor().hasSelection() ? QStringLiteral("ty") : kBefore;
        auto* data = new QMimeData;
        data->setText(text);
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText(), kept + QStringLiteral("one\ntwo\nthree\nfour"));
        QCOMPARE(edit->textCursor().position(), edit->document()->characterCount() - 1);
        edit->undo();
        QCOMPARE(edit->toPlainText(), kBefore);
    }

    // Text from outside is held to four bounds: its length, its number of
    // paragraphs, its longest paragraph and its longest run without a place
    // to break the line.
    void outsideTextBounds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<EOutsideTextBound>("bound");
        const QString words = QStringLiteral("the committee agreed ");
        const auto paragraph = [&words](qsizetype size) { return words.repeated(size / words.size() + 1).left(size); };
        const auto run = [](qsizetype size, const QString& unit) { return unit.repeated(size / unit.size()); };
        // Lines as typed: 300 characters each.
        const QString typedLine = paragraph(299) + QLatin1Char('\n');
        QTest::addRow("typed lines at the length bound")
            << typedLine.repeated(kMaxOutsideTextChars / 300) + paragraph(kMaxOutsideTextChars % 300)
            << EOutsideTextBound::kFits;
        QTest::addRow("typed lines one above the length bound")
            << typedLine.repeated(kMaxOutsideTextChars / 300) + paragraph(kMaxOutsideTextChars % 300 + 1)
            << EOutsideTextBound::kLength;
        QTest::addRow("a paragraph at its bound") << paragraph(kMaxOutsideParagraphChars) << EOutsideTextBound::kFits;
        QTest::addRow("a paragraph one above its bound")
            << QStringLiteral("first\n") + paragraph(kMaxOutsideParagraphChars + 1) << EOutsideTextBound::kParagraph;
        for (const QChar end : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator)}) {
            QTest::addRow("two paragraphs at the bound, split by U+%04X", end.unicode())
                << paragraph(kMaxOutsideParagraphChars) + end + paragraph(kMaxOutsideParagraphChars)
                << EOutsideTextBound::kFits;
        }
        QTest::addRow("blank lines at the bound of paragraphs")
            << QString(kMaxOutsideParagraphs - 1, QLatin1Char('\n')) << EOutsideTextBound::kFits;
        QTest::addRow("CR LF lines at the bound of paragraphs")
            << QStringLiteral("a\r\n").repeated(kMaxOutsideParagraphs - 1) << EOutsideTextBound::kFits;
        QTest::addRow("blank lines one above the bound of paragraphs")
            << QString(kMaxOutsideParagraphs, QChar(QChar::ParagraphSeparator)) << EOutsideTextBound::kParagraphs;
        QTest::addRow("a line separator does not end a paragraph")
            << paragraph(kMaxOutsideParagraphChars) + QChar(QChar::LineSeparator) + QStringLiteral("more")
            << EOutsideTextBound::kParagraph;
        QTest::addRow("a run at its bound, spaces after it")
            << run(kMaxOutsideUnbrokenChars, QStringLiteral("x")) + QStringLiteral("   y") << EOutsideTextBound::kFits;
        QTest::addRow("a run one above its bound")
            << QStringLiteral("some words ") + run(kMaxOutsideUnbrokenChars + 1, QStringLiteral("x"))
            << EOutsideTextBound::kUnbroken;
        QTest::addRow("a run of marked letters above the bound")
            << run(kMaxOutsideUnbrokenChars + 3, QStringLiteral("a\u0301\u0323")) << EOutsideTextBound::kUnbroken;
        QTest::addRow("ideographs break between each other")
            << run(kMaxOutsideUnbrokenChars * 2, QStringLiteral("\u4e00\u4e8c")) << EOutsideTextBound::kFits;
    }

    void outsideTextBounds()
    {
        QFETCH(QString, text);
        QFETCH(EOutsideTextBound, bound);
        QCOMPARE(CheckOutsideText(text), bound);
    }

    // Text over the bound of a paragraph or of a run inserts nothing, on
    // every way in, and the refusal names that bound.
    void refusalNamesTheBound_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("text");
        QTest::addColumn<EOutsideTextBound>("bound");
        for (const char* road : {"Ctrl+V", "middle click", "drop"}) {
            QTest::addRow("%s, a long paragraph", road)
                << road << QStringLiteral("word ").repeated(kMaxOutsideParagraphChars / 5 + 1)
                << EOutsideTextBound::kParagraph;
            QTest::addRow("%s, a long run", road)
                << road << QString(kMaxOutsideUnbrokenChars + 1, QLatin1Char('x')) << EOutsideTextBound::kUnbroken;
        }
    }

    void refusalNamesTheBound()
    {
        QFETCH(QString, road);
        QFETCH(QString, text);
        QFETCH(EOutsideTextBound, bound);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(QStringLiteral("reporter"));
        QVERIFY(edit);
        QSignalSpy refused(edit.get(), &CBoundedTextEdit::sig_OutsideTextRefused);
        auto* data = new QMimeData;
        data->setText(text);
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText(), kBefore);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), OutsideTextTooLongMessage(bound));
        QVERIFY(refused.at(0).at(0).toString().contains(
            QLocale().toString(bound == EOutsideTextBound::kParagraph ? kMaxOutsideParagraphChars
                                                                       : kMaxOutsideUnbrokenChars)));
    }

    // Text from outside never brings a NUL into the editor: a clipboard owner
    // can send one, and saved text must not hold it.
    void nulCharactersAreDropped_data()
    {
        addEditorRoadRows({"Ctrl+V", "Shift+Insert", "paste action", "middle click", "drop", "call", "commit"});
    }

    void nulCharactersAreDropped()
    {
        QFETCH(QString, editor);
        QFETCH(QString, road);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/plain"), QByteArray("one\0two\0", 8));
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText(), kBefore + QStringLiteral("onetwo"));
        // Only NUL: nothing to insert.
        data = new QMimeData;
        data->setData(QStringLiteral("text/plain"), QByteArray("\0", 1));
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText(), kBefore + QStringLiteral("onetwo"));
    }

    // A drop that inserts nothing is ignored: a source that offered to move
    // its text sees no action and keeps the text (it deletes it only when the
    // drop reports a move, as the toolkit tells it).
    void refusedDropLeavesTheSourceItsText_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inserted");
        for (const char* editor : {"plain", "reporter"}) {
            QTest::addRow("%s, over the bound", editor)
                << editor << QString(kMaxOutsideTextChars + 1, QLatin1Char('m')) << false;
            QTest::addRow("%s, a run over its bound", editor)
                << editor << QString(kMaxOutsideUnbrokenChars + 1, QLatin1Char('m')) << false;
            QTest::addRow("%s, only NUL", editor) << editor << QString(QChar(0)) << false;
            QTest::addRow("%s, within the bounds", editor) << editor << QStringLiteral("moved words") << true;
        }
    }

    void refusedDropLeavesTheSourceItsText()
    {
        QFETCH(QString, editor);
        QFETCH(QString, text);
        QFETCH(bool, inserted);
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        QPlainTextEdit source;
        source.setPlainText(text);
        QMimeData data;
        data.setText(text);
        QWidget* viewport = edit->viewport();
        const QPoint aim = edit->cursorRect().center();
        // The source offers only to move.
        QDragEnterEvent enter(aim, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent drop(QPointF(aim), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        // What the toolkit reports to the source of the drag.
        const Qt::DropAction reported = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
        if (reported == Qt::MoveAction)
            source.clear();
        QCOMPARE(reported, inserted ? Qt::MoveAction : Qt::IgnoreAction);
        QCOMPARE(source.toPlainText(), inserted ? QString() : text);
        QCOMPARE(edit->toPlainText(), inserted ? kBefore + text : kBefore);
        // The editor goes on as before.
        QTest::keyClicks(edit.get(), QStringLiteral("on"));
        QVERIFY(edit->toPlainText().endsWith(QStringLiteral("on")));
    }
};

QTEST_MAIN(TestBoundedTextEdit)
#include "tst_boundedtextedit.moc"
