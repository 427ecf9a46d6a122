/*
 * Tests MirrorTail, which keeps a long text's end, and UpdateMirrorEditor, which puts that tail
 * into a mirror editor scrolled to its end. The cases show the rule: the tail starts after the
 * last line feed at an index no greater than length − 2500. Example: for 10000 characters with
 * breaks at 100 and 7000, the limit is 7500, so the tail starts at 7001. If no break lies at or
 * before the limit, the whole text is kept.
 */
#include "editor/autocorrectedit.h"
#include "editor/panetext.h"
#include "mainwindow/mirrortail.h"
#include "tests/common/testsupport.h"

#include <QScrollBar>
#include <QTest>

namespace {

// length characters of filler with line feeds at the given indices.
QString textWithBreaks(int length, const QList<int>& breaks)
{
    QString text(length, QLatin1Char('x'));
    // Each index must be below length.
    for (int index : breaks)
        text[index] = QLatin1Char('\n');
    return text;
}

} // namespace

class TestMirrorTail : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void tail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tailStart"); // index where the mirror's text begins

        QTest::addRow("empty") << QString() << 0;
        QTest::addRow("2499 characters with breaks: all of it") << textWithBreaks(2499, {0, 100, 2400}) << 0;
        QTest::addRow("2500 characters, break at 0: dropped with it") << textWithBreaks(2500, {0}) << 1;
        QTest::addRow("2501 characters, break at 1: dropped with it") << textWithBreaks(2501, {1}) << 2;
        // For 2501 characters the limit is index 1, so a break at index 2 is past it and nothing
        // is dropped.
        QTest::addRow("2501 characters, break at 2 only: too close to the end") << textWithBreaks(2501, {2}) << 0;
        QTest::addRow("10000 characters, last break at 7000: the 2999 after it")
            << textWithBreaks(10000, {100, 7000}) << 7001;
        QTest::addRow("last break at 7600: the break before index 7500 counts")
            << textWithBreaks(10000, {3000, 7600}) << 3001;
        QTest::addRow("last break at 7600 and none before 7500: all of it") << textWithBreaks(10000, {7600}) << 0;
        QTest::addRow("a break right at the limit counts") << textWithBreaks(10000, {7500, 9000}) << 7501;
        QTest::addRow("a long text without breaks: all of it") << textWithBreaks(200000, {}) << 0;
    }

    void tail()
    {
        QFETCH(QString, text);
        QFETCH(int, tailStart);
        QCOMPARE(MirrorTail(text), text.mid(tailStart));
    }

    // The mirror shows the tail with its end in view, with the characters
    // of the text: a no-break space keeps "z. B." on one line there too.
    void mirrorScrolledToEnd()
    {
        CAutoCorrectEdit source;
        QString text;
        // 400 lines is long enough that the tail is shorter than the whole text, which is checked
        // below.
        for (int line = 0; line < 400; ++line)
            text += QStringLiteral(u"line %1 of the speech, z.\u00a0B.\n").arg(line);
        source.setPlainText(text);
        CAutoCorrectEdit mirror;
        mirror.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mirror.resize(300, 200);
        mirror.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mirror));

        UpdateMirrorEditor(source, &mirror);
        // Compared through PaneText rather than toPlainText, since Qt's toPlainText turns no-break
        // spaces into ordinary spaces.
        QCOMPARE(PaneText(*mirror.document()), MirrorTail(text));
        QVERIFY(mirror.toPlainText().size() < text.size());
        const QScrollBar* scrollBar = mirror.verticalScrollBar();
        // Even with the scroll bar hidden, its range still follows the document, so a maximum
        // above zero shows the tail overflows the 200-pixel view.
        QVERIFY(scrollBar->maximum() > 0);
        QCOMPARE(scrollBar->value(), scrollBar->maximum());
    }
};

QTEST_MAIN(TestMirrorTail)
#include "tst_mirrortail.moc"
