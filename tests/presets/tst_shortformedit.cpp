#include "presets/shortformedit.h"
#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"

#include <QTest>

namespace {

ShortformCellEdit entryEdit(const QString& oldKey, const QString& key, const QString& text, int column)
{
    ShortformCellEdit edit;
    edit.oldKey = oldKey;
    edit.key = key;
    edit.text = text;
    edit.column = column;
    return edit;
}

ShortformCellEdit promptEdit(const QString& key, const QString& text, int column)
{
    ShortformCellEdit edit = entryEdit(QString(), key, text, column);
    edit.promptRow = true;
    return edit;
}

} // namespace

Q_DECLARE_METATYPE(ShortformCellEdit)

class TestShortformEdit : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void applyEdit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<ShortformCellEdit>("edit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("touched");

        const QString ab = QStringLiteral("a -> alpha\nb -> beta");
        QTest::addRow("long form changed")
            << ab << entryEdit("a", "a", "ALPHA", kTextColumn) << "a -> ALPHA\nb -> beta" << QStringList{"a"};
        QTest::addRow("long form emptied keeps the entry")
            << ab << entryEdit("b", "b", "", kTextColumn) << "a -> alpha\nb -> " << QStringList{"b"};
        QTest::addRow("rename keeps the long form and sorts anew")
            << ab << entryEdit("a", "z", "alpha", kAbbreviationColumn) << "b -> beta\nz -> alpha"
            << QStringList{"a", "z"};
        QTest::addRow("rename onto an existing abbreviation replaces its long form")
            << ab << entryEdit("a", "b", "alpha", kAbbreviationColumn) << "b -> alpha" << QStringList{"a", "b"};
        QTest::addRow("emptied abbreviation removes the entry")
            << ab << entryEdit("a", "", "alpha", kAbbreviationColumn) << "b -> beta" << QStringList{"a"};
        QTest::addRow("blanks around a renamed abbreviation go")
            << ab << entryEdit("a", " nb ", "alpha", kAbbreviationColumn) << "b -> beta\nnb -> alpha"
            << QStringList{"a", "nb"};
        QTest::addRow("tab and line break around a renamed abbreviation go")
            << ab << entryEdit("a", "\tyy\n", "alpha", kAbbreviationColumn) << "b -> beta\nyy -> alpha"
            << QStringList{"a", "yy"};
        QTest::addRow("blanks inside an abbreviation stay")
            << ab << entryEdit("a", " n b ", "alpha", kAbbreviationColumn) << "b -> beta\nn b -> alpha"
            << QStringList{"a", "n b"};
        QTest::addRow("the same abbreviation with blanks around it stays the entry")
            << ab << entryEdit("a", " a ", "alpha", kAbbreviationColumn) << ab << QStringList{"a"};
        QTest::addRow("an abbreviation of blanks alone removes the entry like an empty one")
            << ab << entryEdit("a", " \t ", "alpha", kAbbreviationColumn) << "b -> beta" << QStringList{"a"};
        QTest::addRow("the long form keeps its blanks and line breaks")
            << ab << entryEdit("a", "a", " al\npha ", kTextColumn) << "a ->  al\npha \nb -> beta"
            << QStringList{"a"};
        QTest::addRow("prompt row: blanks and line breaks around a new abbreviation go")
            << ab << promptEdit(" c\r\n", "", kAbbreviationColumn) << ab + "\nc -> " << QStringList{"c"};
        QTest::addRow("prompt row: blanks alone add nothing")
            << ab << promptEdit("  ", "", kAbbreviationColumn) << ab << QStringList();
        QTest::addRow("case counts: A and a are two entries")
            << ab << entryEdit("b", "A", "beta", kAbbreviationColumn) << "A -> beta\na -> alpha"
            << QStringList{"b", "A"};
        QTest::addRow("prompt row: a new abbreviation is added")
            << ab << promptEdit("c", "", kAbbreviationColumn) << ab + "\nc -> " << QStringList{"c"};
        QTest::addRow("prompt row: a long form typed first goes with the abbreviation")
            << ab << promptEdit("c", "gamma", kAbbreviationColumn) << ab + "\nc -> gamma" << QStringList{"c"};
        QTest::addRow("prompt row: an existing abbreviation keeps its long form")
            << ab << promptEdit("a", "", kAbbreviationColumn) << ab << QStringList();
        QTest::addRow("prompt row: the long form alone adds nothing yet")
            << ab << promptEdit("New...", "gamma", kTextColumn) << ab << QStringList();
        QTest::addRow("prompt row: an emptied prompt adds nothing")
            << ab << promptEdit("", "", kAbbreviationColumn) << ab << QStringList();
        const QString withNew = QStringLiteral("New... -> real entry\na -> alpha");
        QTest::addRow("an entry called New... is edited like any other")
            << withNew << entryEdit("New...", "New...", "changed", kTextColumn)
            << "New... -> changed\na -> alpha" << QStringList{"New..."};
        QTest::addRow("an entry called New... can be renamed")
            << withNew << entryEdit("New...", "n", "real entry", kAbbreviationColumn)
            << "a -> alpha\nn -> real entry" << QStringList{"New...", "n"};
        QTest::addRow("the prompt row never touches an entry called New...")
            << withNew << promptEdit("b", "", kAbbreviationColumn) << withNew + "\nb -> " << QStringList{"b"};
    }

    void applyEdit()
    {
        QFETCH(QString, before);
        QFETCH(ShortformCellEdit, edit);
        QFETCH(QString, after);
        QFETCH(QStringList, touched);

        CShortforms list = ScribantTest::ListFromText(before);
        const QStringList result = ApplyShortformEdit(&list, edit);
        QCOMPARE(ScribantTest::ListToText(list), after);
        QCOMPARE(result, touched);
    }

    // The entry that an edit would replace without the user having chosen it,
    // which the table asks about first.
    void replacedUnasked_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<ShortformCellEdit>("edit");
        QTest::addColumn<QString>("replaced");

        const QString ab = QStringLiteral("a -> alpha\nb -> beta\nc -> alpha");
        QTest::addRow("rename onto an abbreviation with another long form")
            << ab << entryEdit("a", "b", "alpha", kAbbreviationColumn) << "b";
        QTest::addRow("rename onto it with blanks around it") << ab << entryEdit("a", " b\t", "alpha", kAbbreviationColumn)
                                                              << "b";
        QTest::addRow("rename onto an abbreviation with the same long form loses nothing")
            << ab << entryEdit("a", "c", "alpha", kAbbreviationColumn) << "";
        QTest::addRow("rename to a new abbreviation") << ab << entryEdit("a", "z", "alpha", kAbbreviationColumn) << "";
        QTest::addRow("rename to itself with blanks around it") << ab << entryEdit("a", " a ", "alpha", kAbbreviationColumn)
                                                                << "";
        QTest::addRow("emptied abbreviation") << ab << entryEdit("a", "", "alpha", kAbbreviationColumn) << "";
        QTest::addRow("case counts: B is another abbreviation")
            << ab << entryEdit("a", "B", "alpha", kAbbreviationColumn) << "";
        QTest::addRow("the long form of the row's own entry")
            << ab << entryEdit("b", "b", "other", kTextColumn) << "";
        QTest::addRow("prompt row given an abbreviation with a long form")
            << ab << promptEdit("b", "", kAbbreviationColumn) << "b";
        QTest::addRow("prompt row given it with a line break after it")
            << ab << promptEdit("b\n", "", kAbbreviationColumn) << "b";
        QTest::addRow("prompt row given an abbreviation with an empty long form")
            << "a -> \nb -> beta" << promptEdit("a", "", kAbbreviationColumn) << "";
        QTest::addRow("prompt row given a new abbreviation") << ab << promptEdit("z", "", kAbbreviationColumn) << "";
    }

    void replacedUnasked()
    {
        QFETCH(QString, before);
        QFETCH(ShortformCellEdit, edit);
        QFETCH(QString, replaced);
        const CShortforms list = ScribantTest::ListFromText(before);
        QCOMPARE(ShortformEditReplaces(list, edit), replaced);
    }

    void moveReplaces_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("replaces");

        QTest::addRow("the target holds the abbreviation with another long form")
            << "mv -> moved" << "mv" << "mv -> acoriginal" << true;
        QTest::addRow("the target holds it with the same long form") << "mv -> moved" << "mv" << "mv -> moved" << false;
        QTest::addRow("the target lacks it") << "mv -> moved" << "mv" << "x -> other" << false;
        QTest::addRow("case counts") << "mv -> moved" << "mv" << "MV -> other" << false;
    }

    void moveReplaces()
    {
        QFETCH(QString, source);
        QFETCH(QString, key);
        QFETCH(QString, target);
        QFETCH(bool, replaces);
        const CShortforms sourceList = ScribantTest::ListFromText(source);
        const CShortforms targetList = ScribantTest::ListFromText(target);
        QCOMPARE(MoveReplacesEntry(sourceList, key, targetList), replaces);
        QVERIFY(!MoveReplacesEntry(sourceList, key, sourceList));
    }

    void abbreviationFromInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("abbreviation");
        QTest::addRow("blanks around it") << " nb " << "nb";
        QTest::addRow("tab before, line break after") << "\tyy\n" << "yy";
        QTest::addRow("CR LF and a no-break space") << "\u00a0zz\r\n" << "zz";
        QTest::addRow("blanks inside stay") << "a b" << "a b";
        QTest::addRow("blanks alone are nothing") << " \t\n" << "";
        QTest::addRow("case stays") << " Nb" << "Nb";
    }

    void abbreviationFromInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, abbreviation);
        QCOMPARE(AbbreviationFromInput(typed), abbreviation);
    }

    void applyEditWithoutList()
    {
        QVERIFY(ApplyShortformEdit(nullptr, entryEdit("a", "b", "c", kAbbreviationColumn)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShortformEdit)
#include "tst_shortformedit.moc"
