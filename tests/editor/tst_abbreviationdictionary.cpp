/*
 * Tests the abbreviation dictionary's FindMatch against expected texts and against
 * CDictionaryWalk, the straight walk that serves as reference. Hand-written rows cover case forms,
 * list priority, multi-word keys, line breaks and case mappings that change length. CCaseGenerator
 * makes lists, texts and change steps from a seed. With them, index and walk are compared at every
 * cursor position, both for dictionaries built afresh and for one dictionary that is handed every
 * step of a change sequence. Every document goes through setText, and every comparison through
 * sameMatch, which ignores the fields of a match that was not found.
 */
#include "editor/abbreviationdictionary.h"
#include "presets/shortforms.h"
#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"

#include "tests/editor/dictionarywalk.h"

#include <QPlainTextDocumentLayout>
#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

namespace {

// U+2029 is what QTextCursor::selectedText puts in place of a paragraph break, so a key holding it
// can match text that spans a "\n" of the document.
const QChar kPara(0x2029);

using ScribantTest::ListFromText;

// Entries come out in the list's iteration order, each bracketed, so blanks and empty long forms
// stay visible in a failure message.
QString dump(const CShortforms& list)
{
    QStringList lines;
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        lines << QStringLiteral("[%1] -> [%2]").arg(it.key(), it.value());
    return lines.join(QStringLiteral(", "));
}

// A document as the editor holds it (plain-text layout), "\n" making paragraphs.
void setText(QTextDocument& document, const QString& text)
{
    // The layout is set only when it is not already a plain-text one, so one document can be
    // reused for many texts without a new layout each time.
    if (!document.documentLayout() || !qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout()))
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setPlainText(text);
}

// The document text with the match replaced and "|" where the cursor ends up
// (behind the long form), or with "|" at the position when nothing matched.
QString applied(const QTextDocument& document, int position, const CAbbreviationDictionary::Match& match)
{
    QString text = document.toPlainText();
    // With no match the text is unchanged, and the cursor mark goes at the position itself.
    if (!match.found)
        return text.insert(position, QLatin1Char('|'));
    // Example: text "x ab", position 4, match [2..4) ab -> "about" gives "x " + "about" + "|" + ""
    // = "x about|".
    return text.left(match.start) + match.replacement + QLatin1Char('|') + text.mid(match.end);
}

QString describe(const CAbbreviationDictionary::Match& match)
{
    if (!match.found)
        return QStringLiteral("no match");
    // Example: "[0..2) ab -> about"; an empty replacement shows as nothing after the arrow.
    return QStringLiteral("[%1..%2) %3 -> %4").arg(match.start).arg(match.end).arg(match.abbreviation, match.replacement);
}

bool sameMatch(const CAbbreviationDictionary::Match& a, const CAbbreviationDictionary::Match& b)
{
    if (a.found != b.found)
        return false;
    // The fields of an unfound match are not compared, so whatever they hold never counts as a
    // disagreement.
    return !a.found
        || (a.start == b.start && a.end == b.end && a.abbreviation == b.abbreviation && a.replacement == b.replacement);
}

// Generated lists and texts: keys from a small alphabet that mixes cases, marks,
// case mappings that change length, blanks, punctuation and line breaks; keys
// repeated across lists and in other case forms; texts stitched from keys in
// their case forms, so that many positions match.
class CCaseGenerator
{
public:
    // A fixed seed makes every generated case reproducible, which the failure messages rely on by
    // naming the seed.
    CCaseGenerator(quint32 seed, const QString& alphabet, int maxKeys)
        : m_random(seed)
        , m_alphabet(alphabet)
        , m_maxKeys(maxKeys)
    {
    }

    QString randomPiece(int maxLength)
    {
        // bounded(maxLength + 1) can return 0, so a piece may be empty.
        const int length = int(m_random.bounded(maxLength + 1));
        QString piece;
        for (int i = 0; i < length; ++i)
            piece += m_alphabet.at(int(m_random.bounded(int(m_alphabet.size()))));
        return piece;
    }

    QString caseVariant(const QString& key)
    {
        // Five outcomes, equally likely: first letter upper, all upper, all lower, each character
        // upper or lower at random, or unchanged. String toUpper can grow the text (ß becomes SS),
        // while the per-character mix keeps its length.
        switch (m_random.bounded(5)) {
        case 0:
            return CDictionaryWalk::FirstUpper(key);
        case 1:
            return key.toUpper();
        case 2:
            return key.toLower();
        case 3: {
            QString mixed = key;
            for (QChar& c : mixed)
                c = m_random.bounded(2) ? c.toUpper() : c.toLower();
            return mixed;
        }
        default:
            return key;
        }
    }

    QString newKey(const QStringList& existing)
    {
        // Of six outcomes: 0 a case form of an existing key (a random piece when there is none
        // yet), 1 several words, 2 one word, and 3 to 5 a random piece of up to four characters,
        // which may be empty.
        switch (m_random.bounded(6)) {
        case 0:
            if (!existing.isEmpty())
                return caseVariant(existing.at(int(m_random.bounded(int(existing.size())))));
            break;
        case 1: {
            // several words
            const QStringList separators = {QStringLiteral(" "), QStringLiteral(", "), QStringLiteral("  "),
                                            QStringLiteral("."), QString(kPara)};
            // Two or three words, joined by separators that include the paragraph separator, so
            // some keys span paragraphs.
            const int words = 2 + int(m_random.bounded(2));
            QString key = randomWord();
            for (int i = 1; i < words; ++i)
                key += separators.at(int(m_random.bounded(int(separators.size())))) + randomWord();
            return key;
        }
        case 2:
            return randomWord();
        default:
            break;
        }
        return randomPiece(4);
    }

    void fillLists(CShortforms lists[3])
    {
        QStringList keys;
        // bounded(1, maxKeys + 1) gives at least one key and at most maxKeys.
        const int count = int(m_random.bounded(1, m_maxKeys + 1));
        for (int i = 0; i < count; ++i) {
            // an earlier key in another list (equal keys across lists) or a new one
            const QString key = (!keys.isEmpty() && m_random.bounded(4) == 0)
                ? keys.at(int(m_random.bounded(int(keys.size()))))
                : newKey(keys);
            keys << key;
            lists[m_random.bounded(3)].insert(key, randomLongForm());
        }
        // The keys are kept so that text() can stitch its texts from them.
        m_keys = keys;
    }

    // A key as newKey makes them, remembered for the texts.
    QString addKey()
    {
        const QString key = newKey(m_keys);
        m_keys << key;
        return key;
    }

    int bounded(int limit) { return int(m_random.bounded(limit)); }

    // One random change of the kind a list pane makes: a long form edited, an
    // entry added, removed, renamed or moved to another list; now and then a
    // list cleared or filled anew. Returns what it did.
    QString change(CShortforms lists[3])
    {
        // The list and one of its keys are drawn before the kind decides anything; an empty list
        // gives a null key.
        CShortforms& list = lists[bounded(3)];
        // Of 20 kinds: 0 clears, 1 fills, 2 to 6 add, 7 to 9 edit, 10 to 13 remove, 14 to 16
        // rename and 17 to 19 move. With a null key, every kind from 2 up becomes an add.
        const int kind = bounded(20);
        // std::next walks the list's iteration from its start to the drawn index, reaching an
        // existing entry.
        const QString key = list.isEmpty() ? QString() : std::next(list.cbegin(), bounded(int(list.size()))).key();
        if (kind == 0) {
            list.clear();
            return QStringLiteral("clear a list");
        }
        if (kind == 1) {
            // The loop counts from bounded(maxKeys) down to 0 inclusive, so a fill adds 1 to
            // maxKeys entries.
            for (int i = bounded(m_maxKeys); i >= 0; --i)
                list.insert(addKey(), randomLongForm());
            return QStringLiteral("fill a list");
        }
        if (key.isNull() || kind < 7) {
            const QString added = addKey();
            list.insert(added, randomLongForm());
            return QStringLiteral("add [%1]").arg(added);
        }
        if (kind < 10) {
            list.insert(key, randomLongForm());
            return QStringLiteral("edit [%1]").arg(key);
        }
        if (kind < 14) {
            list.remove(key);
            return QStringLiteral("remove [%1]").arg(key);
        }
        if (kind < 17) {
            // Half the renames keep the key in another case form, which may be the key itself or
            // equal to another entry's key.
            const QString renamed = bounded(2) ? caseVariant(key) : addKey();
            // take removes the entry before the insert, so a rename to the same key puts the entry
            // back as it was.
            const QString longForm = list.take(key);
            list.insert(renamed, longForm);
            return QStringLiteral("rename [%1] to [%2]").arg(key, renamed);
        }
        // The target is drawn from all three lists, so it may be the list the entry is in.
        CShortforms& target = lists[bounded(3)];
        MoveShortform(&list, key, &target);
        return QStringLiteral("move [%1]").arg(key);
    }

    QString text()
    {
        // The empty separator glues two pieces together, so keys can run into each other; "\n"
        // makes a new paragraph.
        const QStringList separators = {QStringLiteral(" "), QStringLiteral("  "), QStringLiteral(", "),
                                        QStringLiteral("\n"), QString(), QStringLiteral(".")};
        QString text;
        const int pieces = int(m_random.bounded(1, 5));
        for (int i = 0; i < pieces; ++i) {
            if (i > 0)
                text += separators.at(int(m_random.bounded(int(separators.size()))));
            // Two times in three a piece is a key in some case form. Its paragraph separators
            // become "\n", which setText turns into real paragraph breaks.
            if (!m_keys.isEmpty() && m_random.bounded(3) != 0)
                text += caseVariant(m_keys.at(int(m_random.bounded(int(m_keys.size()))))).replace(kPara, QLatin1Char('\n'));
            else
                text += randomPiece(5).replace(kPara, QLatin1Char('\n'));
        }
        return text;
    }

private:
    // Only letters of the alphabet are kept, so the alphabet must hold a letter or the inner loop
    // never ends; every row's alphabet does.
    QString randomWord()
    {
        QString word;
        const int length = int(m_random.bounded(1, 4));
        for (int i = 0; i < length; ++i) {
            QChar c;
            do {
                c = m_alphabet.at(int(m_random.bounded(int(m_alphabet.size()))));
            } while (!c.isLetter());
            word += c;
        }
        return word;
    }

    QString randomLongForm()
    {
        // The empty form and the forms starting with ß and é test empty replacements and upper
        // forms that grow or hold non-ASCII letters: "ßig" upper-cased is "SSIG".
        static const QStringList forms = {QStringLiteral("about"), QStringLiteral("at least"), QString(),
                                          QStringLiteral("ßig"), QStringLiteral("éclair"), QStringLiteral("1st"),
                                          QStringLiteral("Mister X")};
        return forms.at(int(m_random.bounded(int(forms.size()))));
    }

    QRandomGenerator m_random;
    QString m_alphabet;
    int m_maxKeys;
    QStringList m_keys;
};

} // namespace

// Every private slot is a test, run by QTEST_MAIN; slots ending in _data supply the rows of the
// slot of the same name.
class TestAbbreviationDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScribantTest::failOnConnectionWarnings(); }
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void wordCount_data()
    {
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<int>("count");
        QTest::addRow("one word") << "teh" << 1;
        QTest::addRow("a single blank between words is not counted") << "the car" << 2;
        // The runs of "a, b" are "a", ", " and "b": the two-character run is no lone blank, so all
        // three count.
        QTest::addRow("punctuation and blank count as one word") << "a, b" << 3;
        QTest::addRow("two blanks count as one word") << "a  b" << 3;
        QTest::addRow("empty") << "" << 0;
        // The only run is exactly one blank, which is not counted, so the count is 0.
        QTest::addRow("a lone blank") << " " << 0;
        QTest::addRow("punctuation only") << "..." << 1;
        QTest::addRow("leading blank") << " ab" << 1;
        QTest::addRow("trailing blank") << "ab " << 1;
        QTest::addRow("digits and underscore are word characters") << "a_1 b2" << 2;
        QTest::addRow("combining mark stays in the word") << QStringLiteral("cafe\u0301 noir") << 2;
        QTest::addRow("paragraph separator is a word of its own") << QStringLiteral("a\u2029b") << 3;
    }

    void wordCount()
    {
        QFETCH(QString, abbreviation);
        QFETCH(int, count);
        // The library's count and the walk's own count must both equal the row's count.
        QCOMPARE(AbbreviationWordCount(abbreviation), count);
        QCOMPARE(CDictionaryWalk::WordCount(abbreviation), count);
    }

    // The cases a reporter meets, each checked against the expected text and
    // against the straight walk. "|" marks the cursor.
    void handCases_data()
    {
        QTest::addColumn<QString>("shortforms");
        QTest::addColumn<QString>("speakers");
        QTest::addColumn<QString>("autocorrections");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("abbreviation"); // empty: no match
        QTest::addColumn<QString>("result");

        // Lists are written as lines of "key -> long form", one per entry, as the rows below use
        // them.
        const QString ab = QStringLiteral("ab -> about");
        QTest::addRow("as stored") << ab << "" << "" << "ab|" << "ab" << "about|";
        QTest::addRow("first letter upper") << ab << "" << "" << "Ab|" << "ab" << "About|";
        QTest::addRow("all upper") << ab << "" << "" << "AB|" << "ab" << "ABOUT|";
        QTest::addRow("other mixed case is no match") << ab << "" << "" << "aB|" << "" << "aB|";
        QTest::addRow("only the words before the cursor") << ab << "" << "" << "ab| cd" << "ab" << "about| cd";
        QTest::addRow("part of a longer word is no match") << ab << "" << "" << "cab|" << "" << "cab|";
        QTest::addRow("cursor at the start") << ab << "" << "" << "|ab" << "" << "|ab";
        QTest::addRow("empty document") << ab << "" << "" << "|" << "" << "|";
        QTest::addRow("a blank before the cursor") << ab << "" << "" << "ab |" << "" << "ab |";
        // The typed text equals the stored key as it is, so the stored form is the one that
        // matches.
        QTest::addRow("stored upper case is tried first") << "Mr -> mister" << "" << "" << "Mr|" << "Mr" << "mister|";
        QTest::addRow("stored upper case, typed all upper") << "Mr -> mister" << "" << "" << "MR|" << "Mr" << "MISTER|";
        QTest::addRow("only the first letter of the long form")
            << "ab -> at least" << "" << "" << "Ab|" << "ab" << "At least|";
        QTest::addRow("empty long form") << "ab -> " << "" << "" << "x ab|" << "ab" << "x |";
        QTest::addRow("shortform over auto-correction") << "x -> two" << "" << "x -> one" << "x|" << "x" << "two|";
        QTest::addRow("speaker over auto-correction") << "" << "x -> three" << "x -> one" << "x|" << "x" << "three|";
        QTest::addRow("shortform over speaker") << "x -> two" << "x -> three" << "" << "x|" << "x" << "two|";
        // "a b" sorts before "b" because 'a' < 'b', so the walk tries the two-word key first and
        // it matches the whole "a b".
        QTest::addRow("multi-word key sorts before its last word")
            << "b -> bee\na b -> alpha beta" << "" << "" << "a b|" << "a b" << "alpha beta|";
        QTest::addRow("last word alone") << "b -> bee\na b -> alpha beta" << "" << "" << "x b|" << "b" << "x bee|";
        // 'B' (U+0042) sorts before 'a', so "B" is tried before "a B" and wins, although "a B"
        // would also match.
        QTest::addRow("upper-case key sorts first, whatever its word count")
            << "B -> one\na B -> two" << "" << "" << "a B|" << "B" << "a one|";
        QTest::addRow("multi-word first upper") << "the car -> automobile" << "" << "" << "The car|" << "the car"
                                                << "Automobile|";
        QTest::addRow("multi-word all upper") << "the car -> automobile" << "" << "" << "THE CAR|" << "the car"
                                              << "AUTOMOBILE|";
        QTest::addRow("multi-word with punctuation") << "a, b -> x" << "" << "" << "so a, b|" << "a, b" << "so x|";
        QTest::addRow("multi-word never across a line break")
            << "a b -> x" << "" << "" << "a\nb|" << "" << "a\nb|";
        QTest::addRow("one word after a line break") << "b -> bee" << "" << "" << "a\nb|" << "b" << "a\nbee|";
        QTest::addRow("key holding a paragraph separator")
            << QStringLiteral("a\u2029b -> x") << "" << "" << "a\nb|" << QStringLiteral("a\u2029b") << "x|";
        QTest::addRow("empty key is ignored") << " -> x" << "" << "" << "ab|" << "" << "ab|";
        QTest::addRow("lone blank key is ignored") << "  -> x" << "" << "" << "a |" << "" << "a |";
        QTest::addRow("leading blank key never matches") << " ab -> x" << "" << "" << "c ab|" << "" << "c ab|";
        // "AB" sorts before "ab", so it is tried first and matches as stored, before "ab" could
        // match in its upper form.
        QTest::addRow("stored form of the smaller key wins") << "AB -> upper\nab -> lower" << "" << ""
                                                             << "AB|" << "AB" << "upper|";
        // "Ab" sorts before "ab": typed "Ab" matches "Ab" as stored before it is tried as the
        // first-upper form of "ab".
        QTest::addRow("first-upper form shared with a stored key") << "Ab -> p\nab -> q" << "" << ""
                                                                   << "Ab|" << "Ab" << "p|";
        // "aB" sorts before "ab" and "AB" is its upper form, so its long form upper-cased wins:
        // "r" becomes "R".
        QTest::addRow("upper form shared by two keys") << "aB -> r\nab -> q" << "" << "" << "AB|" << "aB" << "R|";
        // "straße" upper-cased is the seven-letter "STRASSE", so the matched run is longer than
        // the key.
        QTest::addRow("upper form of sharp s grows") << QStringLiteral("straße -> street") << "" << ""
                                                     << "STRASSE|" << QStringLiteral("straße") << "STREET|";
        QTest::addRow("sharp s has no one-letter capital") << QStringLiteral("ß -> two") << "" << "" << "SS|"
                                                           << QStringLiteral("ß") << "TWO|";
        // "SS" sorts before "ß" (U+00DF), so the stored "SS" is tried first and matches.
        QTest::addRow("stored SS sorts before sharp s") << QStringLiteral("SS -> one\nß -> two") << "" << ""
                                                        << "SS|" << "SS" << "one|";
        // "FIX" sorts before the ligature (U+FB01), so it matches as stored before "ﬁx" is tried
        // in its upper form "FIX".
        QTest::addRow("ligature upper-cases to two letters") << QStringLiteral("ﬁx -> mend\nFIX -> a") << "" << ""
                                                             << "FIX|" << "FIX" << "a|";
        QTest::addRow("ligature alone") << QStringLiteral("ﬁx -> mend") << "" << "" << "FIX|" << QStringLiteral("ﬁx")
                                        << "MEND|";
        QTest::addRow("dotted capital I") << QStringLiteral("i̇x -> x") << "" << "" << QStringLiteral("İX|") << ""
                                          << QStringLiteral("İX|");
        QTest::addRow("combining mark in the key") << QStringLiteral("cafe\u0301 -> coffee") << "" << ""
                                                   << QStringLiteral("CAFE\u0301|") << QStringLiteral("cafe\u0301")
                                                   << "COFFEE|";
        QTest::addRow("digits and underscore") << "a_1 -> x" << "" << "" << "A_1|" << "a_1" << "X|";
    }

    void handCases()
    {
        QFETCH(QString, shortforms);
        QFETCH(QString, speakers);
        QFETCH(QString, autocorrections);
        QFETCH(QString, text);
        QFETCH(QString, abbreviation);
        QFETCH(QString, result);

        // The slots hold shortforms, speakers and auto-corrections, the order SetLists takes them
        // in.
        const CShortforms lists[3] = {ListFromText(shortforms), ListFromText(speakers), ListFromText(autocorrections)};
        CAbbreviationDictionary dictionary;
        dictionary.SetLists(&lists[0], &lists[1], &lists[2]);
        CDictionaryWalk walk;
        walk.SetLists(&lists[0], &lists[1], &lists[2]);

        // The "|" is found and then removed, so position is the cursor's index in the text without
        // it.
        const int position = int(text.indexOf(QLatin1Char('|')));
        QTextDocument document;
        setText(document, QString(text).remove(position, 1));

        const CAbbreviationDictionary::Match match = dictionary.FindMatch(&document, position);
        QCOMPARE(match.found, !abbreviation.isEmpty());
        QCOMPARE(match.abbreviation, abbreviation);
        QCOMPARE(applied(document, position, match), result);
        // Beyond the expected text, index and walk must agree on every field.
        QVERIFY2(sameMatch(match, walk.FindMatch(&document, position)), qPrintable(describe(match)));
    }

    // Keys whose matching rests on what the previous-word movement selects
    // (punctuation, trailing blanks, surrogate pairs): index and walk agree at
    // every position, whatever the movement selects.
    void movementDecides_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addRow("punctuation-only key") << "." << "a.";
        QTest::addRow("punctuation-only key after a blank") << "..." << "a ...";
        QTest::addRow("trailing blank key") << "ab " << "ab ";
        QTest::addRow("two trailing blanks") << "ab  " << "x ab  ";
        QTest::addRow("surrogate pair") << QStringLiteral("\U0001D49C") << QStringLiteral("x \U0001D49C");
        QTest::addRow("apostrophe inside a word") << "don't" << "I don't";
        QTest::addRow("digits with a point") << "1.5" << "x 1.5";
    }

    void movementDecides()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        CShortforms list;
        list.insert(key, QStringLiteral("long"));
        CAbbreviationDictionary dictionary;
        dictionary.SetLists(&list, nullptr, nullptr);
        CDictionaryWalk walk;
        walk.SetLists(&list, nullptr, nullptr);
        QTextDocument document;
        setText(document, text);
        // characterCount includes the final paragraph separator, so the positions run from 0 up to
        // the text length inclusive.
        for (int position = 0; position < document.characterCount(); ++position) {
            const CAbbreviationDictionary::Match expected = walk.FindMatch(&document, position);
            const CAbbreviationDictionary::Match match = dictionary.FindMatch(&document, position);
            QVERIFY2(sameMatch(match, expected),
                     qPrintable(QStringLiteral("at %1: %2, walk: %3").arg(position).arg(describe(match), describe(expected))));
        }
    }

    void emptyAndRebuilt()
    {
        QTextDocument document;
        setText(document, QStringLiteral("ab"));
        CAbbreviationDictionary dictionary;
        QVERIFY(dictionary.IsEmpty());
        // An empty dictionary finds nothing, even where a key would match.
        QVERIFY(!dictionary.FindMatch(&document, 2).found);

        CShortforms list = ListFromText(QStringLiteral("ab -> about"));
        dictionary.SetLists(nullptr, nullptr, &list);
        QVERIFY(!dictionary.IsEmpty());
        // A null document gives no match rather than a lookup.
        QVERIFY(!dictionary.FindMatch(nullptr, 0).found);
        // The dictionary keeps its own copy: a later change of the list needs SetLists.
        list.insert(QStringLiteral("ab"), QStringLiteral("changed"));
        QCOMPARE(dictionary.FindMatch(&document, 2).replacement, QStringLiteral("about"));
        dictionary.SetLists(&list, nullptr, nullptr);
        QCOMPARE(dictionary.FindMatch(&document, 2).replacement, QStringLiteral("changed"));

        // A rebuild replaces the whole dictionary.
        const CShortforms other = ListFromText(QStringLiteral("cd -> x"));
        dictionary.SetLists(nullptr, &other, nullptr);
        // The new list holds only "cd" and the text is "ab", so the earlier "ab" entry must be
        // gone.
        QVERIFY(!dictionary.FindMatch(&document, 2).found);

        dictionary.SetLists(nullptr, nullptr, nullptr);
        QVERIFY(dictionary.IsEmpty());
        QVERIFY(!dictionary.FindMatch(&document, 2).found);

        // A list of only an empty abbreviation still counts as entries, but never matches.
        const CShortforms emptyKey = ListFromText(QStringLiteral(" -> x"));
        dictionary.SetLists(&emptyKey, nullptr, nullptr);
        QVERIFY(!dictionary.IsEmpty());
        QVERIFY(!dictionary.FindMatch(&document, 2).found);
    }

    // The index against the straight walk on generated lists and texts, at every
    // cursor position; a failure names the seed, the lists and the text.
    void agreesWithWalk_data()
    {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<int>("cases");
        QTest::addColumn<int>("maxKeys");
        // The rows' seed ranges lie far apart, so no two rows repeat a seed.
        QTest::addRow("two letters in both cases") << "aAbB  .,\n" << 1u << 1500 << 13;
        QTest::addRow("letters, marks, digits, underscore") << QStringLiteral("aAbBe\u0301_1 ,'-\n") << 100000u << 1500
                                                            << 13;
        QTest::addRow("case mappings that change length") << QStringLiteral("sSßiIİıﬁF ..\n") << 200000u << 1500 << 13;
        QTest::addRow("surrogate pairs and symbols") << QStringLiteral("aA\U0001D49C\U0001F600 ?!\n\t") << 300000u
                                                     << 1500 << 13;
        QTest::addRow("hundreds of keys") << QStringLiteral("aAbBcCßﬁ _.,\n") << 400000u << 100 << 400;
    }

    void agreesWithWalk()
    {
        QFETCH(QString, alphabet);
        QFETCH(quint32, firstSeed);
        QFETCH(int, cases);
        QFETCH(int, maxKeys);
        int matchedPositions = 0;
        QTextDocument document;
        // Each seed gets its own generator, lists, dictionary and walk; one document is reused for
        // three texts per seed.
        for (quint32 seed = firstSeed; seed < firstSeed + quint32(cases); ++seed) {
            CCaseGenerator generator(seed, alphabet, maxKeys);
            CShortforms lists[3];
            generator.fillLists(lists);
            CAbbreviationDictionary dictionary;
            dictionary.SetLists(&lists[0], &lists[1], &lists[2]);
            CDictionaryWalk walk;
            walk.SetLists(&lists[0], &lists[1], &lists[2]);
            QCOMPARE(dictionary.IsEmpty(), walk.IsEmpty());
            for (int text = 0; text < 3; ++text) {
                setText(document, generator.text());
                for (int position = 0; position < document.characterCount(); ++position) {
                    const CAbbreviationDictionary::Match expected = walk.FindMatch(&document, position);
                    const CAbbreviationDictionary::Match match = dictionary.FindMatch(&document, position);
                    if (!sameMatch(match, expected)) {
                        QFAIL(qPrintable(QStringLiteral("seed %1, shortforms {%2}, speakers {%3}, autocorrections {%4}, "
                                                        "text [%5] at %6: index %7, walk %8")
                                             .arg(seed)
                                             .arg(dump(lists[0]), dump(lists[1]), dump(lists[2]),
                                                  document.toPlainText())
                                             .arg(position)
                                             .arg(describe(match), describe(expected))));
                    }
                    if (expected.found)
                        ++matchedPositions;
                }
            }
        }
        // The generator must produce matches, or the comparison proves little.
        QVERIFY2(matchedPositions > cases, qPrintable(QString::number(matchedPositions)));
    }

    // Lists changed step by step, each step handed to the same dictionary, as
    // the list panes change them: after every step the dictionary answers as
    // one built afresh and as the straight walk, at every position of a few
    // texts. The lists are changed in place, as the settings store holds them.
    void changeSequences_data()
    {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<int>("sequences");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("maxKeys");
        QTest::addRow("two letters in both cases") << "aAbB  .,\n" << 500000u << 60 << 40 << 13;
        QTest::addRow("case mappings that change length") << QStringLiteral("sSßiIİıﬁF ..\n") << 600000u << 60 << 40
                                                          << 13;
        QTest::addRow("marks and surrogate pairs") << QStringLiteral("aAe\u0301_\U0001D49C ,'\n") << 700000u << 60
                                                   << 40 << 13;
        QTest::addRow("hundreds of keys, lists cleared and refilled") << QStringLiteral("aAbBcCßﬁ _.,\n") << 800000u
                                                                      << 8 << 60 << 400;
    }

    void changeSequences()
    {
        QFETCH(QString, alphabet);
        QFETCH(quint32, firstSeed);
        QFETCH(int, sequences);
        QFETCH(int, steps);
        QFETCH(int, maxKeys);
        int matchedPositions = 0;
        QTextDocument document;
        for (quint32 seed = firstSeed; seed < firstSeed + quint32(sequences); ++seed) {
            CCaseGenerator generator(seed, alphabet, maxKeys);
            CShortforms lists[3];
            generator.fillLists(lists);
            CAbbreviationDictionary changed;
            // This dictionary is built once and then handed every step, so it has to follow each
            // change from its previous state.
            changed.SetLists(&lists[0], &lists[1], &lists[2]);
            QStringList history;
            for (int step = 0; step < steps; ++step) {
                history << generator.change(lists);
                // SetLists comes after every in-place change, since the dictionary keeps its own
                // copy and sees a change only when handed the lists again.
                changed.SetLists(&lists[0], &lists[1], &lists[2]);
                // A dictionary built anew at every step, checked against the walk next to the one
                // that followed the changes.
                CAbbreviationDictionary fresh;
                fresh.SetLists(&lists[0], &lists[1], &lists[2]);
                CDictionaryWalk walk;
                walk.SetLists(&lists[0], &lists[1], &lists[2]);
                QCOMPARE(changed.IsEmpty(), walk.IsEmpty());
                setText(document, generator.text());
                for (int position = 0; position < document.characterCount(); ++position) {
                    const CAbbreviationDictionary::Match expected = walk.FindMatch(&document, position);
                    const CAbbreviationDictionary::Match match = changed.FindMatch(&document, position);
                    if (!sameMatch(match, expected) || !sameMatch(fresh.FindMatch(&document, position), expected)) {
                        QFAIL(qPrintable(QStringLiteral("seed %1 after {%2}: shortforms {%3}, speakers {%4}, "
                                                        "autocorrections {%5}, text [%6] at %7: changed %8, walk %9")
                                             .arg(seed)
                                             .arg(history.join(QStringLiteral("; ")), dump(lists[0]), dump(lists[1]),
                                                  dump(lists[2]), document.toPlainText())
                                             .arg(position)
                                             .arg(describe(match), describe(expected))));
                    }
                    if (expected.found)
                        ++matchedPositions;
                }
            }
        }
        // For 60 sequences of 40 steps, more than 600 matched positions are needed, on average one
        // for every four steps.
        QVERIFY2(matchedPositions > sequences * steps / 4, qPrintable(QString::number(matchedPositions)));
    }

    // An abbreviation longer than the look-back stays in its list but never
    // expands; the log says so once, however often the lists are handed over.
    void longAbbreviations_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("expands");
        QTest::addRow("a few words") << 3 << true;
        // The longest key that still expands.
        QTest::addRow("at the bound") << kMaxAbbreviationWords << true;
        QTest::addRow("one word more") << kMaxAbbreviationWords + 1 << false;
        QTest::addRow("thousands of words") << 20000 << false;
    }

    void longAbbreviations()
    {
        QFETCH(int, words);
        QFETCH(bool, expands);
        QStringList parts;
        // Words w0 to w99 repeat, joined by single blanks that are not counted, so the word count
        // is exactly words.
        for (int i = 0; i < words; ++i)
            parts << QStringLiteral("w%1").arg(i % 100);
        const QString key = parts.join(QLatin1Char(' '));
        QCOMPARE(AbbreviationWordCount(key), words);

        // Static, because the handler must be a plain function pointer, so the lambda can capture
        // nothing and reaches the list only as a static.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QLatin1String("does not expand")))
                logged << text;
        });
        CShortforms list = ListFromText(QStringLiteral("ab -> about"));
        list.insert(key, QStringLiteral("long form"));
        CAbbreviationDictionary dictionary;
        dictionary.SetLists(&list, nullptr, nullptr);
        // Handed over again: after a small change, and after one that rebuilds the index.
        list.insert(QStringLiteral("cd"), QStringLiteral("x"));
        dictionary.SetLists(&list, nullptr, nullptr);
        CShortforms copy = list;
        for (int i = 0; i < 200; ++i)
            copy.insert(QStringLiteral("k%1").arg(i), QStringLiteral("y"));
        dictionary.SetLists(&copy, nullptr, nullptr);
        // The previous handler goes back before any QCOMPARE can end the test early.
        qInstallMessageHandler(previous);
        // Over the three SetLists calls, a key that is too long is logged exactly once; a key
        // within the bound never is.
        QCOMPARE(logged.size(), expands ? 0 : 1);
        if (!expands)
            QVERIFY2(logged.first().contains(QString::number(words)), qPrintable(logged.first()));

        QTextDocument document;
        setText(document, QStringLiteral("x ") + key);
        // characterCount() - 1 is the end of the text, just behind the key.
        const CAbbreviationDictionary::Match match = dictionary.FindMatch(&document, document.characterCount() - 1);
        QCOMPARE(match.found, expands);
        // The others still expand.
        setText(document, QStringLiteral("x ab"));
        QVERIFY(dictionary.FindMatch(&document, document.characterCount() - 1).found);
    }

    // Many abbreviations that share a probe run of the index, added and removed
    // in random order: every one still present is found, none removed is.
    void manyChangesKeepTheIndexWhole()
    {
        // A fixed seed makes the 3000 steps reproducible. There are only 400 key names, so each is
        // added, overwritten and removed many times.
        QRandomGenerator random(42);
        CShortforms list;
        CAbbreviationDictionary dictionary;
        QTextDocument document;
        for (int step = 0; step < 3000; ++step) {
            const QString key = QStringLiteral("k%1").arg(random.bounded(400));
            // A present key is removed half the time; otherwise it is inserted again with the same
            // long form.
            if (list.contains(key) && random.bounded(2))
                list.remove(key);
            else
                list.insert(key, key + QStringLiteral("long"));
            dictionary.SetLists(&list, nullptr, nullptr);
        }
        // Every possible key name is checked, whether present at the end or not.
        for (int i = 0; i < 400; ++i) {
            const QString key = QStringLiteral("k%1").arg(i);
            setText(document, QStringLiteral("x ") + key);
            const CAbbreviationDictionary::Match match = dictionary.FindMatch(&document, document.characterCount() - 1);
            QVERIFY2(match.found == list.contains(key), qPrintable(key));
        }
    }
};

QTEST_MAIN(TestAbbreviationDictionary)
#include "tst_abbreviationdictionary.moc"
