#include "editor/typingrules.h"
#include "tests/common/testsupport.h"

#include <QTest>

namespace {

// Runs a key script through the rules and shows each typed character upper-
// cased where a capital became due. "{S}" is Shift alone, "{C}" Caps Lock,
// "{G}" AltGr, "{M}" Meta, "{N}" Num Lock, "{A}" Alt, "{F}" F4 (a key without
// text that is no modifier); "\n" types Return.
QString run(CTypingRules& rules, const QString& script)
{
    QString shown;
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script.at(i) == QLatin1Char('{')) {
            static const QHash<QChar, int> kKeys = {{'S', Qt::Key_Shift},    {'C', Qt::Key_CapsLock},
                                                    {'G', Qt::Key_AltGr},    {'M', Qt::Key_Meta},
                                                    {'N', Qt::Key_NumLock},  {'A', Qt::Key_Alt},
                                                    {'F', Qt::Key_F4}};
            rules.StepKey(kKeys.value(script.at(i + 1)), QString());
            i += 2;
            continue;
        }
        const QString text(script.at(i));
        const bool due = rules.StepKey(Qt::Key_A, text);
        shown += due ? text.toUpper() : text;
    }
    return shown;
}

} // namespace

class TestTypingRules : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void capitals_data()
    {
        QTest::addColumn<bool>("atLineStart");
        QTest::addColumn<bool>("afterPunctuation");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");

        QTest::addRow("line start after a line break and blanks") << true << false << "a\n  b c" << "a\n  B c";
        QTest::addRow("line start: a digit first") << true << false << "a\n1b" << "a\n1b";
        QTest::addRow("line start off") << false << false << "a\nb" << "a\nb";
        QTest::addRow("sentence end and blank") << false << true << "ok. next" << "ok. Next";
        QTest::addRow("quotation marks after the full stop") << false << true << "ok.\"\" next" << "ok.\"\" Next";
        QTest::addRow("second full stop ends the rule") << false << true << "ok.. next" << "ok.. next";
        QTest::addRow("upper-case letter ends the rule") << false << true << "ok. Ab cd" << "ok. Ab cd";
        // On a real keyboard the quotation mark needs Shift, which arrives as
        // a key of its own before the mark.
        QTest::addRow("Shift before the quotation mark keeps the rule")
            << false << true << "ok.{S}\" next" << "ok.\" Next";
        QTest::addRow("Shift before the letter keeps the rule") << false << true << "ok. {S}next" << "ok. Next";
        QTest::addRow("every modifier alone keeps the line rule")
            << true << false << "a\n{S}{C}{G}{M}{N}{A}b" << "a\nB";
        QTest::addRow("every modifier alone keeps the punctuation rule")
            << false << true << "ok.{S}{C} {G}{M}{N}{A}next" << "ok. Next";
        QTest::addRow("a key without text that is no modifier resets both")
            << true << true << "a.\n{F}b. {F}c" << "a.\nb. c";
    }

    void capitals()
    {
        QFETCH(bool, atLineStart);
        QFETCH(bool, afterPunctuation);
        QFETCH(QString, script);
        QFETCH(QString, shown);
        CTypingRules rules;
        rules.SetOptions(atLineStart, afterPunctuation);
        QCOMPARE(run(rules, script), shown);
    }

    // Text from an input method moves the rules on like a typed key; a text
    // longer than one unit resets them.
    void textWithoutKey()
    {
        CTypingRules rules;
        rules.SetOptions(true, true);
        QVERIFY(!rules.Step(QStringLiteral(".")));
        QVERIFY(!rules.Step(QStringLiteral(" ")));
        QVERIFY(rules.Step(QStringLiteral("\u00e9")));
        rules.Step(QStringLiteral("."));
        rules.Step(QStringLiteral(" "));
        QVERIFY(!rules.Step(QStringLiteral("\u00e9t")));
        QCOMPARE(rules.PunctuationState(), 0);
        QCOMPARE(rules.LineState(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTypingRules)
#include "tst_typingrules.moc"
