#include "editor/wordchars.h"
#include "tests/common/testsupport.h"

#include <QTest>

class TestWordChars : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void isWordChar_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("word");
        QTest::addRow("lower-case letter") << QChar('a') << true;
        QTest::addRow("upper-case letter") << QChar('Z') << true;
        QTest::addRow("letter outside Latin-1") << QChar(0x0436) << true; // Cyrillic zhe
        QTest::addRow("digit") << QChar('7') << true;
        QTest::addRow("other number") << QChar(0x00BD) << true; // one half
        QTest::addRow("underscore") << QChar('_') << true;
        QTest::addRow("combining mark") << QChar(0x0301) << true;
        QTest::addRow("spacing mark") << QChar(0x0903) << true; // Devanagari visarga
        QTest::addRow("blank") << QChar(' ') << false;
        QTest::addRow("no-break space") << QChar(0x00A0) << false;
        QTest::addRow("hyphen") << QChar('-') << false;
        QTest::addRow("apostrophe") << QChar('\'') << false;
        QTest::addRow("full stop") << QChar('.') << false;
        QTest::addRow("paragraph separator") << QChar(0x2029) << false;
        QTest::addRow("soft hyphen") << QChar(0x00AD) << false;
        QTest::addRow("surrogate half") << QChar(0xD835) << false;
    }

    void isWordChar()
    {
        QFETCH(QChar, c);
        QFETCH(bool, word);
        QCOMPARE(IsWordChar(c), word);
    }

    void splitWordRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::addRow("empty") << QString() << QStringList();
        QTest::addRow("one word") << "teh" << QStringList{"teh"};
        QTest::addRow("blank between words") << "the car" << QStringList{"the", " ", "car"};
        QTest::addRow("punctuation and blank form one run") << "a, b" << QStringList{"a", ", ", "b"};
        QTest::addRow("leading and trailing blanks") << "  ab " << QStringList{"  ", "ab", " "};
        QTest::addRow("underscore and digits join the word") << "x_1+2" << QStringList{"x_1", "+", "2"};
        QTest::addRow("combining mark joins the word")
            << QStringLiteral("cafe\u0301 bar") << QStringList{QStringLiteral("cafe\u0301"), " ", "bar"};
        QTest::addRow("only punctuation") << "?!" << QStringList{"?!"};
    }

    void splitWordRuns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QCOMPARE(SplitWordRuns(text), runs);
        QCOMPARE(SplitWordRuns(text).join(QString()), text);
        // The run ends walk the same runs.
        QStringList walked;
        for (qsizetype start = 0; start < text.size();) {
            const qsizetype end = WordRunEnd(text, start);
            walked << text.mid(start, end - start);
            start = end;
        }
        QCOMPARE(walked, runs);
    }
};

QTEST_GUILESS_MAIN(TestWordChars)
#include "tst_wordchars.moc"
