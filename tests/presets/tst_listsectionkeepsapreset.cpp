// A list section always has a preset to store its list in: removing the last
// one leaves an empty "<default>". Entries put into the list afterwards
// survive a save and a new load.
#include "presets/presets.h"
#include "tests/presets/presettestdata.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using PresetTestData::dump;
using PresetTestData::jsonOf;
using PresetTestData::mapFromJson;

CPresetAutocorrect& sectionOf(CPresets& presets, const QString& key)
{
    if (key == QLatin1String("shortform"))
        return presets.m_shortform;
    if (key == QLatin1String("meeting"))
        return presets.m_speakers;
    return presets.m_autocorrect;
}

} // namespace

class TestListSectionKeepsAPreset : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        ScribantTest::sandboxHome(*m_dir);
        m_path = m_dir->filePath(QStringLiteral("autocorrect.json"));
    }
    void cleanup() { m_dir.reset(); }

    void removingDownToTheLastKeepsEntries_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("listKey");
        QTest::addRow("shortforms") << "shortform" << "shortforms";
        QTest::addRow("auto-corrections") << "autocorrect" << "list";
        QTest::addRow("speakers") << "meeting" << "speakers";
    }

    // As after importing a file whose section holds "home" and "work" but no "<default>".
    void removingDownToTheLastKeepsEntries()
    {
        QFETCH(QString, section);
        QFETCH(QString, listKey);
        const QString file = QStringLiteral(R"({"%1": {"home": {"%2": {"h": "home"}}, "work": {"%2": {"w": "work"}}},
                                                "%1-selection": {"name": "work"}})")
                                 .arg(section, listKey);
        QVERIFY(ScribantTest::writeBytes(m_path, file.toUtf8()));
        {
            CPresets presets;
            QVERIFY(presets.LoadFromFile(m_path));
            presets.InitAll();
            CPresetAutocorrect& lists = sectionOf(presets, section);
            QCOMPARE(lists.m_selectedPresetName, QStringLiteral("work"));

            // Down to one: the other list is selected as before.
            QVERIFY(lists.RemovePreset(QStringLiteral("work")));
            QCOMPARE(lists.GetPresetNames(), QStringList{QStringLiteral("home")});
            QString name;
            QVERIFY(lists.SelectPreset(name));
            QCOMPARE(name, QStringLiteral("home"));

            // The last one: an empty "<default>" takes its place.
            QVERIFY(lists.RemovePreset(QStringLiteral("home")));
            QCOMPARE(lists.GetPresetNames(), QStringList{QStringLiteral("<default>")});
            QVERIFY(lists.m_list.isEmpty());
            name.clear();
            QVERIFY(lists.SelectPreset(name));
            QCOMPARE(name, QStringLiteral("<default>"));

            lists.m_list.insert(QStringLiteral("ts"), QStringLiteral("test"));
            presets.StoreAll();
            QVERIFY(presets.SaveToFile());
        }
        CPresets reloaded;
        QVERIFY(reloaded.LoadFromFile(m_path));
        reloaded.InitAll();
        CPresetAutocorrect& lists = sectionOf(reloaded, section);
        QCOMPARE(lists.GetPresetNames(), QStringList{QStringLiteral("<default>")});
        QCOMPARE(lists.m_selectedPresetName, QStringLiteral("<default>"));
        QCOMPARE(dump(lists.m_list), QStringLiteral("ts -> test"));
    }

    // Only list sections keep a preset; the others are left as the removal leaves them.
    void otherSectionsMayBeEmptied()
    {
        QVariantMap root = mapFromJson(R"({"appearance": {"x": {}}, "appearance-selection": {"name": "x"}})");
        CPresetAppearance looks(&root);
        QString name;
        QVERIFY(looks.SelectPreset(name));
        QVERIFY(looks.RemovePreset(QStringLiteral("x")));
        QCOMPARE(jsonOf(root), QByteArray(R"({"appearance":{},"appearance-selection":{"name":"<default>"}})"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestListSectionKeepsAPreset)
#include "tst_listsectionkeepsapreset.moc"
