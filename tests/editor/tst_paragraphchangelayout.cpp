#include "editor/autocorrectedit.h"
#include "editor/paragraphchangelayout.h"
#include "presets/shortforms.h"
#include "tests/common/testsupport.h"

#include <QPaintEvent>
#include <QPlainTextDocumentLayout>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace {

// Remembers whether a paint of the watched viewport covered all of it.
class CPaintWatch : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            m_painted = true;
            const QRegion all(static_cast<QWidget*>(watched)->rect());
            if (all.subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty())
                m_full = true;
        }
        return false;
    }
    bool m_painted = false;
    bool m_full = false;
};

std::unique_ptr<CAutoCorrectEdit> shownEditor(const QString& text)
{
    auto editor = std::make_unique<CAutoCorrectEdit>();
    // Fixed looks, and no cursor, so that two editors paint alike.
    editor->setStyleSheet(QStringLiteral("QPlainTextEdit{color: yellow;background: black;font: 20pt 'Arial';}"));
    editor->setCursorWidth(0);
    editor->resize(420, 300);
    editor->setPlainText(text);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

// What the screen shows of the editor's viewport: the pixels the window system
// received, so that an area left unpainted keeps its old pixels.
QImage shownViewport(CAutoCorrectEdit* editor)
{
    QCoreApplication::processEvents();
    const QRect area(editor->viewport()->mapTo(editor, QPoint(0, 0)), editor->viewport()->size());
    return editor->screen()->grabWindow(editor->winId()).toImage().copy(area);
}

} // namespace

class TestParagraphChangeLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // The layout is told of a change the way the document reports it. A change
    // inside one paragraph repaints that paragraph alone; any other change is
    // passed on as the toolkit's layout would take it.
    void changeReachesOneParagraph_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("oneParagraph");
        QTest::addRow("replacement at the end of a paragraph") << "x ab\nnext" << 2 << 2 << "about" << true;
        QTest::addRow("replacement at the end of the text") << "one\nx ab" << 6 << 2 << "about" << true;
        QTest::addRow("replacement inside a paragraph") << "x ab y\nz" << 2 << 2 << "about" << true;
        QTest::addRow("shorter replacement") << "x about\nz" << 2 << 5 << "ab" << true;
        QTest::addRow("replacement that takes a paragraph break") << "x ab\nnext\nlast" << 2 << 3 << "zz" << false;
        QTest::addRow("replacement that brings a paragraph break") << "x ab\nnext\nlast" << 2 << 2 << "a\nb"
                                                                   << false;
        QTest::addRow("replacement of a paragraph break by one") << "x ab\nnext\nlast" << 4 << 1 << "\n" << false;
    }

    void changeReachesOneParagraph()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, removed);
        QFETCH(QString, added);
        QFETCH(bool, oneParagraph);

        // The same change in a document with this layout and in one with the toolkit's.
        QTextDocument documents[2];
        QAbstractTextDocumentLayout* layouts[2] = {new CParagraphChangeLayout(&documents[0]),
                                                   new QPlainTextDocumentLayout(&documents[1])};
        std::vector<std::unique_ptr<QSignalSpy>> blockSpies;
        std::vector<std::unique_ptr<QSignalSpy>> allSpies;
        for (int i = 0; i < 2; ++i) {
            documents[i].setDocumentLayout(layouts[i]);
            documents[i].setPlainText(text);
            blockSpies.push_back(std::make_unique<QSignalSpy>(layouts[i], &QAbstractTextDocumentLayout::updateBlock));
            allSpies.push_back(std::make_unique<QSignalSpy>(layouts[i], &QAbstractTextDocumentLayout::update));
            QTextCursor cursor(&documents[i]);
            cursor.setPosition(from);
            cursor.setPosition(from + removed, QTextCursor::KeepAnchor);
            cursor.insertText(added);
        }

        if (oneParagraph) {
            QVERIFY(allSpies[0]->isEmpty());
            QCOMPARE(blockSpies[0]->count(), 1);
            QCOMPARE(blockSpies[0]->at(0).at(0).value<QTextBlock>(), documents[0].findBlock(from));
        } else {
            QCOMPARE(allSpies[0]->count(), allSpies[1]->count());
            QCOMPARE(blockSpies[0]->count(), blockSpies[1]->count());
        }
    }

    // The reporter's expansions in the real editor: what is shown afterwards is
    // what a fresh editor shows for the same text, whether the long form stays
    // on its line, wraps into the next one, or stands in the last paragraph.
    void expansionLeavesNoStalePixels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("partial"); // the expansion repaints less than the view
        // The key is in the text before the abbreviation is replaced, so only
        // an abbreviation of three letters or more reaches past the paragraph
        // as the document reports the change.
        QTest::addRow("end of the first paragraph") << "First line\nsecond\nthird" << 10 << " abt "
                                                    << "First line about \nsecond\nthird" << true;
        QTest::addRow("end of the last paragraph") << "First\nsecond" << 12 << " abt " << "First\nsecond about "
                                                   << true;
        QTest::addRow("long form that wraps") << "First line\nsecond" << 10 << " lf "
                                              << "First line a long form that surely takes more than one line \nsecond"
                                              << false;
        QTest::addRow("shorter long form") << "First line\nsecond" << 10 << " xyzzy " << "First line x \nsecond"
                                           << true;
    }

    void expansionLeavesNoStalePixels()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(bool, partial);

        CShortforms shortforms;
        shortforms.insert(QStringLiteral("abt"), QStringLiteral("about"));
        shortforms.insert(QStringLiteral("lf"), QStringLiteral("a long form that surely takes more than one line"));
        shortforms.insert(QStringLiteral("xyzzy"), QStringLiteral("x"));
        auto editor = shownEditor(text);
        QVERIFY(editor);
        editor->SetAutoCorrectLists(&shortforms, nullptr, nullptr);
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(position);
        editor->setTextCursor(cursor);
        const QString word = typed.chopped(1);
        QTest::keyClicks(editor.get(), word);
        shownViewport(editor.get());

        CPaintWatch watch;
        editor->viewport()->installEventFilter(&watch);
        QTest::keyClick(editor.get(), Qt::Key_Space);
        const QImage shown = shownViewport(editor.get());
        QCOMPARE(editor->toPlainText(), result);
        QVERIFY(watch.m_painted);
        QCOMPARE(!watch.m_full, partial);

        auto fresh = shownEditor(editor->toPlainText());
        QVERIFY(fresh);
        QCOMPARE(shown, shownViewport(fresh.get()));
    }
};

QTEST_MAIN(TestParagraphChangeLayout)
#include "tst_paragraphchangelayout.moc"
