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

    // A character outside the first plane is judged by its code point.
    void isWordCharAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("word");
        QTest::addRow("letter") << "ab" << 1 << true;
        QTest::addRow("emoji") << QStringLiteral("a\U0001F600") << 1 << false;
        QTest::addRow("regional indicator") << QStringLiteral("\U0001F1E9\U0001F1EA") << 0 << false;
        QTest::addRow("Gothic letter") << QStringLiteral("\U00010330") << 0 << true;
        QTest::addRow("mathematical letter") << QStringLiteral("\U0001D49C") << 0 << true;
        QTest::addRow("Adlam digit") << QStringLiteral("\U0001E951") << 0 << true;
        QTest::addRow("lone high surrogate") << QString(QChar(0xD83D)) << 0 << false;
    }

    void isWordCharAt()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(bool, word);
        QCOMPARE(IsWordCharAt(text, index), word);
        QCOMPARE(CharacterLength(text, index), index + 1 < text.size() && text.at(index).isHighSurrogate() ? 2 : 1);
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
        QTest::addRow("emoji ends the word")
            << QStringLiteral("ts\U0001F600") << QStringList{"ts", QStringLiteral("\U0001F600")};
        QTest::addRow("flag after a word") << QStringLiteral("ts\U0001F1E9\U0001F1EA")
                                           << QStringList{"ts", QStringLiteral("\U0001F1E9\U0001F1EA")};
        QTest::addRow("supplementary letters stay in the word")
            << QStringLiteral("a\U00010330b c") << QStringList{QStringLiteral("a\U00010330b"), " ", "c"};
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

    // The words before a position ("|"), counted back: white space is passed
    // over, then a run of word characters, of paragraph breaks or of other
    // characters is one word.
    void startOfWordsBefore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("words"); // "-" for fewer words than count
        QTest::addRow("one word") << "ab cd|" << 1 << "cd";
        QTest::addRow("two words over a blank") << "ab cd|" << 2 << "ab cd";
        QTest::addRow("blank before the position") << "ab |" << 1 << "ab ";
        QTest::addRow("inside a word") << "ab|cd" << 1 << "ab";
        QTest::addRow("German quotation mark") << "x \u201ets|" << 1 << "ts";
        QTest::addRow("the mark is a word") << "x \u201ets|" << 2 << "\u201ets";
        QTest::addRow("and the word before") << "x \u201ets|" << 3 << "x \u201ets";
        QTest::addRow("em dash") << "x\u2014ts|" << 1 << "ts";
        QTest::addRow("ideographic comma") << "\u4f60\u597d\u3001\u4f60\u597d|" << 1 << "\u4f60\u597d";
        QTest::addRow("mark and blank between words") << "so a, b|" << 3 << "a, b";
        QTest::addRow("marks after a blank") << "use .net|" << 2 << ".net";
        QTest::addRow("apostrophe") << "I don't|" << 3 << "don't";
        QTest::addRow("no-break space is white space") << "x z.\u00a0B.|" << 4 << "z.\u00a0B.";
        QTest::addRow("emoji") << "ab\U0001F600|" << 1 << "\U0001F600";
        QTest::addRow("emoji and word") << "ab\U0001F600|" << 2 << "ab\U0001F600";
        QTest::addRow("supplementary letters") << "x \U00010330\U00010331|" << 1 << "\U00010330\U00010331";
        QTest::addRow("a paragraph break is a word") << "a\u2029b|" << 2 << "\u2029b";
        QTest::addRow("across a paragraph break") << "a\u2029b|" << 3 << "a\u2029b";
        QTest::addRow("fewer words") << " ts|" << 2 << "-";
        QTest::addRow("nothing before") << "|ab" << 1 << "-";
    }

    void startOfWordsBefore()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, words);
        const qsizetype end = text.indexOf(QLatin1Char('|'));
        text.remove(end, 1);
        const qsizetype start = StartOfWordsBefore(text, end, count);
        QCOMPARE(start < 0 ? QStringLiteral("-") : text.mid(start, end - start), words);
    }

    // The words that quick add offers: runs of word characters, marks and
    // blanks neither counted nor at either end.
    void lastWordRuns_data()
    {
        QTest::addColumn<QString>("text"); // | marks end
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("words"); // from the start to the end of the last word
        QTest::addColumn<int>("found");

        QTest::addRow("one word") << "hello world|" << 1 << "world" << 1;
        QTest::addRow("blank and full stop passed over") << "it went well. |" << 1 << "well" << 1;
        QTest::addRow("closing marks") << "„Hallo“ |" << 1 << "Hallo" << 1;
        QTest::addRow("opening mark before the word") << "x ¿Qué|" << 1 << "Qué" << 1;
        QTest::addRow("a mark inside is kept, not counted") << "nice. london calling|" << 3 << "nice. london calling" << 3;
        QTest::addRow("apostrophe: two words") << "I don't|" << 2 << "don't" << 2;
        QTest::addRow("across a paragraph break") << "a b|" << 2 << "a b" << 2;
        QTest::addRow("emoji is no word") << "ab😀|" << 1 << "ab" << 1;
        QTest::addRow("supplementary letters") << "x 𐌰𐌱|" << 1 << "𐌰𐌱" << 1;
        QTest::addRow("fewer words: all of them") << " .ts, |" << 3 << "ts" << 1;
        QTest::addRow("no word") << "., |" << 1 << "" << 0;
        QTest::addRow("nothing before") << "|ab" << 1 << "" << 0;
    }

    void lastWordRuns()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, words);
        QFETCH(int, found);
        const qsizetype end = text.indexOf(QLatin1Char('|'));
        text.remove(end, 1);
        const qsizetype wordsEnd = EndOfWordBefore(text, end);
        int counted = -1;
        const qsizetype start = StartOfWordRunsBefore(text, wordsEnd, count, &counted);
        QCOMPARE(text.mid(start, wordsEnd - start), words);
        QCOMPARE(counted, found);
        // From end itself the same words; with none, nothing: end.
        QCOMPARE(StartOfWordRunsBefore(text, end, count), found > 0 ? start : end);
    }
};

QTEST_GUILESS_MAIN(TestWordChars)
#include "tst_wordchars.moc"
