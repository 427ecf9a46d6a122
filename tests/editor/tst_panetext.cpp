/*
 * Checks that PaneText returns a document's characters unchanged except for breaks: each paragraph
 * break and each in-paragraph line break (U+2028) comes out as "\n". No-break, narrow no-break and
 * thin spaces, tabs and soft hyphens stay as they are. Each row also fixes the block count the
 * insertion yields, so a row cannot pass because the insertion itself split or merged paragraphs.
 */
#include "editor/panetext.h"
#include "tests/common/testsupport.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestPaneText : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function and data row, so every row starts with the shared
    // support's setting applied.
    void init() { ScribantTest::failOnConnectionWarnings(); }

    // The document is built as typing and pasting build it: "\n" and U+2029
    // start a new paragraph, U+2028 is a line break inside one.
    void keepsEveryCharacterButBreaks_data()
    {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("expected");
        QTest::addRow("no-break space") << QStringLiteral(u"z.\u00a0B.") << 1 << QStringLiteral(u"z.\u00a0B.");
        QTest::addRow("narrow no-break space") << QStringLiteral(u"5\u202f%") << 1 << QStringLiteral(u"5\u202f%");
        QTest::addRow("line separator inside a paragraph")
            << QStringLiteral(u"one\u2028two") << 1 << QStringLiteral("one\ntwo");
        QTest::addRow("paragraph separator") << QStringLiteral(u"one\u2029two") << 2 << QStringLiteral("one\ntwo");
        QTest::addRow("several paragraphs, one empty")
            << QStringLiteral("one\ntwo\n\nfour") << 4 << QStringLiteral("one\ntwo\n\nfour");
        // A trailing "\n" leaves a second, empty block, and the expected text keeps its "\n", so
        // the empty last paragraph is not dropped.
        QTest::addRow("ends in an empty paragraph") << QStringLiteral("text\n") << 2 << QStringLiteral("text\n");
        // A null QString still gives one block, as a QTextDocument never has fewer.
        QTest::addRow("empty") << QString() << 1 << QString();
        QTest::addRow("no-break spaces beside both breaks")
            << QStringLiteral(u"\u00a0\u2029\u00a0\u2028\u00a0") << 2 << QStringLiteral(u"\u00a0\n\u00a0\n\u00a0");
        QTest::addRow("other spaces and controls stay")
            << QStringLiteral(u"a\tb\u2009c\u00add") << 1 << QStringLiteral(u"a\tb\u2009c\u00add");
    }

    void keepsEveryCharacterButBreaks()
    {
        QFETCH(QString, inserted);
        QFETCH(int, paragraphs);
        QFETCH(QString, expected);
        QTextDocument document;
        QTextCursor(&document).insertText(inserted);
        QCOMPARE(document.blockCount(), paragraphs);
        QCOMPARE(PaneText(document), expected);
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        QCOMPARE(PaneText(all), expected);
    }
};

QTEST_MAIN(TestPaneText)
#include "tst_panetext.moc"
