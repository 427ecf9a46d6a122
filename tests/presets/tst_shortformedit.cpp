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
        QTest::addRow("abbreviations are not trimmed")
            << ab << entryEdit("a", " a ", "alpha", kAbbreviationColumn) << " a  -> alpha\nb -> beta"
            << QStringList{"a", " a "};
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

    void applyEditWithoutList()
    {
        QVERIFY(ApplyShortformEdit(nullptr, entryEdit("a", "b", "c", kAbbreviationColumn)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestShortformEdit)
#include "tst_shortformedit.moc"
