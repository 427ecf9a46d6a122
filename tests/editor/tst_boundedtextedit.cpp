// Text from outside the keyboard (paste, middle click, drop) into the plain
// bounded editor (the opening-text box) and into the reporter's editor built
// on it, with real keys, mouse and drag events on real (offscreen) widgets.

#include "editor/autocorrectedit.h"
#include "editor/boundedtextedit.h"
#include "editor/outsidetext.h"
#include "editor/panetext.h"
#include "tests/common/testsupport.h"
#include "tests/editor/outsidetextshapes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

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
    return road == QLatin1String("middle click") || road == QLatin1String("copy-back");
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

    // One committed character (a dead key, compose) goes in as a typed key
    // would, also into a paragraph that the pane would not take from outside
    // (typing can make one): a trial would lay that paragraph out once more
    // for every such key. A longer commit is tried there and refused.
    void oneCommittedCharacterIsTypedAsAKey_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<bool>("taken");
        QTest::addRow("a mark") << QStringLiteral("'") << true;
        QTest::addRow("an emoji") << QStringLiteral(u"\U0001F600") << true;
        QTest::addRow("two letters") << QStringLiteral("ab") << false;
    }

    void oneCommittedCharacterIsTypedAsAKey()
    {
        using namespace OutsideTextShapes;
        QFETCH(QString, committed);
        QFETCH(bool, taken);
        auto edit = shownEdit(QStringLiteral("plain"));
        QVERIFY(edit);
        ShapeAsPane(*edit, kDefaultLineWidth);
        // Far over the budget of a paragraph at this width.
        const QString run = MakeText(EShape::kNoBreak, 64 * 1024);
        edit->setPlainText(run);
        edit->moveCursor(QTextCursor::End);
        QSignalSpy refused(edit.get(), &CBoundedTextEdit::sig_OutsideTextRefused);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QCoreApplication::sendEvent(edit.get(), &commit);
        if (taken) {
            QCOMPARE(refused.count(), 0);
            QCOMPARE(edit->toPlainText(), run + committed);
        } else {
            QCOMPARE(refused.count(), 1);
            QCOMPARE(refused.at(0).at(0).toString(), OutsideTextTooLongMessage(EOutsideTextBound::kSlowParagraph));
            QCOMPARE(edit->toPlainText(), run);
        }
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

    // Text from outside is held to the exact bounds of its length and its
    // number of paragraphs, and each paragraph it makes, joined with the text
    // around the place where it goes, to what laying it out costs in the
    // default pane. Shapes that cost something are far on either side of the
    // budget.
    void outsideTextBounds_data()
    {
        using namespace OutsideTextShapes;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<EOutsideTextBound>("bound");
        const QString words = QStringLiteral("the committee agreed ");
        const auto paragraph = [&words](qsizetype size) { return words.repeated(size / words.size() + 1).left(size); };
        // Lines as typed: 300 characters each.
        const QString typedLine = paragraph(299) + QLatin1Char('\n');
        QTest::addRow("typed lines at the length bound")
            << typedLine.repeated(kMaxOutsideTextChars / 300) + paragraph(kMaxOutsideTextChars % 300) << QString()
            << QString() << EOutsideTextBound::kFits;
        QTest::addRow("typed lines one above the length bound")
            << typedLine.repeated(kMaxOutsideTextChars / 300) + paragraph(kMaxOutsideTextChars % 300 + 1)
            << QString() << QString() << EOutsideTextBound::kLength;
        QTest::addRow("blank lines at the bound of paragraphs")
            << QString(kMaxOutsideParagraphs - 1, QLatin1Char('\n')) << QString() << QString()
            << EOutsideTextBound::kFits;
        QTest::addRow("CR LF lines at the bound of paragraphs")
            << QStringLiteral("a\r\n").repeated(kMaxOutsideParagraphs - 1) << QString() << QString()
            << EOutsideTextBound::kFits;
        for (const char16_t end : {u'\n', u'\r', char16_t(0x2029), char16_t(0xFDD0), char16_t(0xFDD1)}) {
            QTest::addRow("paragraphs ended by U+%04X one above their bound", unsigned(end))
                << QString(kMaxOutsideParagraphs, QChar(end)) << QString() << QString()
                << EOutsideTextBound::kParagraphs;
        }
        QTest::addRow("a reporter's paragraph of 256 Ki characters of words")
            << MakeText(EShape::kWords, 256 * 1024) << QString() << QString() << EOutsideTextBound::kFits;
        QTest::addRow("a reporter's whole text in paragraphs of 64 Ki characters of words")
            << (MakeText(EShape::kWords, 64 * 1024 - 1) + QLatin1Char('\n')).repeated(64) << QString() << QString()
            << EOutsideTextBound::kFits;
        QTest::addRow("a reporter's whole text in paragraphs of twice 256 Ki characters of words")
            << (MakeText(EShape::kWords, kUntriedWordsChars - 1) + QLatin1Char('\n')).repeated(8) << QString()
            << QString() << EOutsideTextBound::kFits;
        QTest::addRow("words with a line separator in them")
            << paragraph(64 * 1024) + QChar(QChar::LineSeparator) + paragraph(64 * 1024) << QString() << QString()
            << EOutsideTextBound::kFits;
        QTest::addRow("numbers with a blank every four or five characters")
            << MakeText(EShape::kNumbers, 40000) << QString() << QString() << EOutsideTextBound::kFits;
        QTest::addRow("a run of 8 Ki letters without a space")
            << MakeText(EShape::kNoBreak, 8 * 1024) << QString() << QString() << EOutsideTextBound::kFits;
        QTest::addRow("a run of 96 Ki letters without a space")
            << MakeText(EShape::kNoBreak, 96 * 1024) << QString() << QString() << EOutsideTextBound::kSlowParagraph;
        QTest::addRow("directions mixed letter by letter")
            << QStringLiteral("first\n") + MakeText(EShape::kMixed, 65535) << QString() << QString()
            << EOutsideTextBound::kSlowParagraph;
        // The paragraph at the place: the text alone would fit.
        const QString run = MakeText(EShape::kInside, 8 * 1024);
        const QString longRun = MakeText(EShape::kInside, 96 * 1024);
        QTest::addRow("a run joined with a run before the place")
            << run << longRun << QString() << EOutsideTextBound::kSlowParagraph;
        QTest::addRow("a run joined with a run after the place")
            << run << QString() << longRun << EOutsideTextBound::kSlowParagraph;
        QTest::addRow("the last paragraph joined with a run after the place")
            << QStringLiteral("words\n") + run << QString() << longRun << EOutsideTextBound::kSlowParagraph;
        QTest::addRow("a run between words")
            << run << QStringLiteral("some words ") << QStringLiteral(" more words") << EOutsideTextBound::kFits;
        QTest::addRow("paragraphs of their own beside the runs")
            << QStringLiteral("\n") + run + QStringLiteral("\n") << longRun << longRun << EOutsideTextBound::kFits;
        QTest::addRow("many paragraphs that each take a while")
            << ManyParagraphsThatTakeAWhile() << QString() << QString() << EOutsideTextBound::kSlowText;
    }

    void outsideTextBounds()
    {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(EOutsideTextBound, bound);
        CBoundedTextEdit pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        OutsideTextShapes::ShapeAsPane(pane, OutsideTextShapes::kDefaultLineWidth);
        COutsideTextPlace place = pane.OutsideTextPlace();
        QCOMPARE(place.lineWidth, qreal(OutsideTextShapes::kDefaultLineWidth));
        place.before = before;
        place.after = after;
        QCOMPARE(CheckOutsideText(text, place), bound);
    }

    // A reporter's own text needs no trial of its layout, so no clock can
    // refuse it: plain words in paragraphs up to twice the longest a reporter
    // types. Every shape that costs more than words is tried.
    void plainWordsNeedNoTrial_data()
    {
        using namespace OutsideTextShapes;
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<bool>("plain");
        QTest::addRow("a reporter's paragraph of words") << MakeText(EShape::kWords, 256 * 1024) << true;
        QString numbered;
        for (int i = 0; numbered.size() < kUntriedWordsChars; ++i)
            numbered += QStringLiteral("the committee discussed proposal %1 ").arg(i);
        QTest::addRow("words and numbers, twice as long") << numbered.left(kUntriedWordsChars) << true;
        const QString alphabets = QStringLiteral(
            "Der Ausschuss hat \u201eden Vorschlag\u201c gepr\u00fcft \u2013 l\u2019\u00e9t\u00e9\u2026 "
            "co\u00fbte 12,50 \u20ac, \u00bfqu\u00e9? \u00abnon\u00bb \u0395\u03bb\u03bb\u03b7\u03bd\u03b9"
            "\u03ba\u03ac \u0441\u043b\u043e\u0432\u0430 \u0142\u00f3d\u017a \u1ec7 \u00a7 3.\t");
        QTest::addRow("words of the Latin, Greek and Cyrillic alphabets")
            << alphabets.repeated(128 * 1024 / alphabets.size()) << true;
        const QString word32 = QString(32, QLatin1Char('w'));
        QTest::addRow("words of 32 letters") << (word32 + QLatin1Char(' ')).repeated(4096) << true;
        QTest::addRow("words between line separators")
            << (word32 + QChar(QChar::LineSeparator)).repeated(4096) << true;
        QTest::addRow("a word of 33 letters among words")
            << MakeText(EShape::kWords, 64 * 1024) + QLatin1Char('w') + word32 + MakeText(EShape::kWords, 64) << false;
        QTest::addRow("words joined by no-break spaces")
            << MakeText(EShape::kWords, 64 * 1024).replace(QLatin1Char(' '), QChar(QChar::Nbsp)) << false;
        QTest::addRow("words with soft hyphens")
            << MakeText(EShape::kWords, 64 * 1024).replace(QLatin1Char('e'), QStringLiteral("e\u00ad")) << false;
        QTest::addRow("words with a mark left to right")
            << MakeText(EShape::kWords, 64 * 1024) + QChar(0x200E) << false;
        QTest::addRow("a run without a space") << MakeText(EShape::kNoBreak, 96 * 1024) << false;
        QTest::addRow("a run of x") << MakeText(EShape::kInside, 96 * 1024) << false;
        QTest::addRow("letters with combining marks") << MakeText(EShape::kMarks, 64 * 1024) << false;
        QTest::addRow("Hebrew, Arabic and Latin words") << MakeText(EShape::kRtl, 64 * 1024) << false;
        QTest::addRow("ideographs") << MakeText(EShape::kCjk, 64 * 1024) << false;
        for (const auto& [shape, name] : kCostlyShapes)
            QTest::addRow("%s", name) << MakeText(shape, FarOverTheBudget(shape, kDefaultLineWidth)) << false;
    }

    void plainWordsNeedNoTrial()
    {
        QFETCH(QString, paragraph);
        QFETCH(bool, plain);
        QCOMPARE(IsPlainWordsParagraph(paragraph), plain);
    }

    // The shapes that held the window up for seconds to minutes, each far
    // over the budget of a paragraph, are refused on every way in, in the
    // reporter's editor set up as the main window sets it up (default looks,
    // highlighter), at the default width of the text pane and in a wide one.
    // Far within the budget they go in, and the next key typed after them goes
    // in too. A run pasted into a run counts with the run around it. In the
    // no-save mode another program's selection is kept, when the reporter
    // selects text, only as a middle click would take it at the cursor.
    void shapesOnEveryWayIn_data()
    {
        using namespace OutsideTextShapes;
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QString>("existing"); // in the pane, the cursor in its middle; empty: kBefore
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inserted"); // as it goes in; empty: refused
        std::vector<std::pair<EShape, const char*>> shapes(std::begin(kCostlyShapes), std::end(kCostlyShapes));
        shapes.emplace_back(EShape::kInside, "a run into a run");
        for (const char* road : {"Ctrl+V", "Shift+Insert", "drop", "middle click", "copy-back"}) {
            for (const int lineWidth : {kDefaultLineWidth, kWideLineWidth}) {
                const char* const width = lineWidth == kDefaultLineWidth ? "default" : "wide";
                for (const auto& [shape, name] : shapes) {
                    const qsizetype over = FarOverTheBudget(shape, lineWidth);
                    const qsizetype within = FarWithinTheBudget(shape);
                    for (const qsizetype size : {over, within}) {
                        const bool fits = size == within;
                        const char* const how = fits ? "within" : "over";
                        if (shape == EShape::kInside) {
                            const QString half = MakeText(shape, size / 2);
                            QTest::addRow("%s, %s, %s, %s", road, width, name, how)
                                << road << lineWidth << half << half << (fits ? half : QString());
                        } else {
                            const QString text = MakeText(shape, size);
                            QTest::addRow("%s, %s, %s, %s", road, width, name, how)
                                << road << lineWidth << QString() << text << (fits ? text : QString());
                        }
                    }
                }
                QTest::addRow("%s, %s, numbers", road, width)
                    << road << lineWidth << QString() << MakeText(EShape::kNumbers, 40000)
                    << MakeText(EShape::kNumbers, 40000);
                const QString marks = MakeText(EShape::kFrameMarks, 8 * (2 * 32767 + 1));
                QTest::addRow("%s, %s, lines of U+FDD0 and a blank", road, width)
                    << road << lineWidth << QString() << marks << WithoutUnholdableCharacters(marks);
            }
        }
    }

    void shapesOnEveryWayIn()
    {
        QFETCH(QString, road);
        QFETCH(int, lineWidth);
        QFETCH(QString, existing);
        QFETCH(QString, text);
        QFETCH(QString, inserted);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(QStringLiteral("reporter"));
        QVERIFY(edit);
        static_cast<CAutoCorrectEdit*>(edit.get())->CreateHighlighter();
        OutsideTextShapes::ShapeAsPane(*edit, lineWidth);
        QCOMPARE(edit->OutsideTextPlace().lineWidth, qreal(lineWidth));
        QString before = kBefore;
        if (!existing.isEmpty()) {
            edit->setPlainText(existing);
            QTextCursor middle = edit->textCursor();
            middle.setPosition(int(existing.size() / 2));
            edit->setTextCursor(middle);
            before = existing;
        }
        QSignalSpy refused(edit.get(), &CBoundedTextEdit::sig_OutsideTextRefused);
        auto* data = new QMimeData;
        data->setText(text);
        if (road == QLatin1String("copy-back")) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            clipboard->setMimeData(data, QClipboard::Selection);
            QTest::keyClick(edit.get(), Qt::Key_Left, Qt::ShiftModifier);
            QTest::qWait(50); // the X server answers the clipboard asynchronously
            QCOMPARE(clipboard->text(QClipboard::Selection), inserted);
            QCOMPARE(refused.count(), 0);
            QCOMPARE(edit->toPlainText(), before);
            return;
        }
        bring(edit.get(), road, data);
        if (inserted.isEmpty()) {
            QCOMPARE(refused.count(), 1);
            QCOMPARE(refused.at(0).at(0).toString(), OutsideTextTooLongMessage(EOutsideTextBound::kSlowParagraph));
            QCOMPARE(edit->toPlainText(), before);
            return;
        }
        QCOMPARE(refused.count(), 0);
        const int at = edit->textCursor().position();
        QCOMPARE(edit->document()->characterCount() - 1, before.size() + inserted.size());
        QCOMPARE(PaneText(*edit->document()).mid(at - inserted.size(), inserted.size()), inserted);
        // The next key goes in where the text went.
        QTest::keyClick(edit.get(), Qt::Key_K);
        QCOMPARE(edit->document()->characterCount() - 1, before.size() + inserted.size() + 1);
        QCOMPARE(edit->document()->characterAt(at), QChar(u'k'));
    }

    // Text over a bound inserts nothing, on every way in, and the refusal
    // names that bound.
    void refusalNamesTheBound_data()
    {
        using namespace OutsideTextShapes;
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("text");
        QTest::addColumn<EOutsideTextBound>("bound");
        for (const char* road : {"Ctrl+V", "middle click", "drop"}) {
            QTest::addRow("%s, too long", road)
                << road << QString(kMaxOutsideTextChars + 1, QLatin1Char('w')) << EOutsideTextBound::kLength;
            QTest::addRow("%s, a paragraph too slow to show", road)
                << road << MakeText(EShape::kMixed, 65535) << EOutsideTextBound::kSlowParagraph;
        }
        QTest::addRow("Ctrl+V, too many paragraphs that take a while")
            << "Ctrl+V" << ManyParagraphsThatTakeAWhile() << EOutsideTextBound::kSlowText;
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
        OutsideTextShapes::ShapeAsPane(*edit, OutsideTextShapes::kDefaultLineWidth);
        QSignalSpy refused(edit.get(), &CBoundedTextEdit::sig_OutsideTextRefused);
        auto* data = new QMimeData;
        data->setText(text);
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText(), kBefore);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), OutsideTextTooLongMessage(bound));
    }

    // Text from outside never brings a character into the editor that its
    // document cannot hold as itself: a NUL (a clipboard owner can send one,
    // and saved text must not hold it), U+FDD0 and U+FDD1 (the document would
    // make a paragraph break of each, saved as a line end).
    void unholdableCharactersAreLeftOut_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QByteArray>("character"); // UTF-8
        for (const char* editor : {"plain", "reporter"}) {
            for (const char* road : {"Ctrl+V", "Shift+Insert", "paste action", "middle click", "drop", "call", "commit"}) {
                QTest::addRow("%s, %s, NUL", editor, road) << editor << road << QByteArray("\0", 1);
                QTest::addRow("%s, %s, U+FDD0", editor, road) << editor << road << QByteArray("\xef\xb7\x90");
                QTest::addRow("%s, %s, U+FDD1", editor, road) << editor << road << QByteArray("\xef\xb7\x91");
            }
        }
    }

    void unholdableCharactersAreLeftOut()
    {
        QFETCH(QString, editor);
        QFETCH(QString, road);
        QFETCH(QByteArray, character);
        if (roadNeedsSelection(road) && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("The platform has no selection clipboard (offscreen); run on X11 to check it");
        auto edit = shownEdit(editor);
        QVERIFY(edit);
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/plain"), "one" + character + "two" + character);
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText(), kBefore + QStringLiteral("onetwo"));
        QCOMPARE(edit->blockCount(), 1);
        // Only such characters: nothing to insert.
        data = new QMimeData;
        data->setData(QStringLiteral("text/plain"), character);
        bring(edit.get(), road, data);
        QCOMPARE(edit->toPlainText(), kBefore + QStringLiteral("onetwo"));
    }

    // The characters left out are exactly those that the toolkit's document
    // does not hold as themselves, and NUL: every other code point, put
    // after a letter into a document, comes back as it was, but for the line
    // ends (which are paragraph ends).
    void unholdableCharactersAreThoseTheDocumentChanges()
    {
        QString text;
        QList<char32_t> codePoints;
        for (char32_t c = 1; c <= 0x10FFFF; ++c) {
            if (QChar::isSurrogate(c) || c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator)
                continue;
            codePoints.append(c);
            text += QLatin1Char('a');
            text += QString::fromUcs4(&c, 1);
        }
        QTextDocument document;
        document.setPlainText(text);
        const QString raw = document.toRawText();
        QStringList changed;
        qsizetype at = 0;
        for (const char32_t c : std::as_const(codePoints)) {
            const qsizetype length = QChar::requiresSurrogates(c) ? 2 : 1;
            const bool same = raw.mid(at + 1, length) == text.mid(at + 1, length);
            const bool unholdable = length == 1 && IsUnholdableCharacter(QChar(char16_t(c)));
            if (same == unholdable)
                changed << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'));
            at += 1 + length;
        }
        QCOMPARE(raw.size(), text.size());
        // Each one the document changes is named, and no other.
        QCOMPARE(changed, QStringList());
        QVERIFY(IsUnholdableCharacter(QChar(0)));
        QVERIFY(IsUnholdableCharacter(QChar(0xFDD0)));
        QVERIFY(IsUnholdableCharacter(QChar(0xFDD1)));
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
            QTest::addRow("%s, a paragraph too slow to show", editor)
                << editor << OutsideTextShapes::MakeText(OutsideTextShapes::EShape::kMixed, 65535) << false;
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
