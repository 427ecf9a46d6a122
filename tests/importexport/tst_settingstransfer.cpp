/*
 * Tests SettingsTransfer, which moves settings between the main CPresets store and a second
 * transfer store through an exported JSON file. ExportSettings must write the main root without
 * its script and playlist keys and leave the main file alone. LoadSettingsFile must refuse bad
 * paths and contents, accept the file in several Unicode encodings and leave its folder unchanged.
 * ImportSections must copy just the chosen sections' root keys into the main store. init gives
 * each test function a fresh temporary folder, and loadMain builds the main store there from
 * kMainFile.
 */
#include "importexport/settingstransfer.h"
#include "presets/presets.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using SettingsTransfer::Section;
using SettingsTransfer::Sections;

namespace {

using ScribantTest::readAll;
using ScribantTest::writeBytes;

// If the bytes are not a JSON object, fromJson gives a null document whose object() is empty, so
// the map is empty.
QVariantMap json(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object().toVariantMap();
}

// A main store as the main window holds it: loaded, completed, every section stored.
const QByteArray kMainFile = R"({
  "appearance": {"<default>": {"fontsize": 20}, "big": {"fontsize": 60}}, "appearance-selection": {"name": "<default>"},
  "general": {"<default>": {"openingtext": "hello"}},
  "shortform": {"<default>": {"shortforms": {"ms": "main shortform"}}}, "shortform-selection": {"name": "<default>"},
  "autocorrect": {"<default>": {"list": {"ma": "main autocorrect"}}},
  "meeting": {"<default>": {"speakers": {"mp": "main speaker"}}}, "meeting-selection": {"name": "<default>"},
  "script": {"a": 1}, "script-selection": {"name": "a"}, "playlist": {"b": 2}, "playlist-selection": {"name": "b"},
  "unknownkey": [1, "two"]
})";

// Here "meeting" is not an object and its selection names no list, and "general" differs from the
// main file. Neither is ever among the keys an import is expected to take over.
const QByteArray kExportedFile = R"({
  "appearance": {"imported": {"fontsize": 44}}, "appearance-selection": {"name": "imported"},
  "general": {"<default>": {"openingtext": "from the file"}},
  "shortform": {"Court": {"shortforms": {"fs": "file shortform"}}}, "shortform-selection": {"name": "Court"},
  "autocorrect": {"<default>": {"list": {"fa": "file autocorrect"}}},
  "meeting": "not an object", "meeting-selection": {"name": "nowhere"}
})";

} // namespace

class TestSettingsTransfer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exportWritesAllButTheForeignKeys();
    void exportRefuses_data();
    void exportRefuses();
    void loadRefuses_data();
    void loadRefuses();
    void readingLeavesTheFolderAsItWas_data();
    void readingLeavesTheFolderAsItWas();
    void importReplacesChosenSections_data();
    void importReplacesChosenSections();

private:
    // Only valid after init has made m_dir.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void loadMain(CPresets& main);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsTransfer::init()
{
    ScribantTest::failOnConnectionWarnings();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Writes kMainFile as the main store's own file, loads it, then initialises, selects and stores
// every section. The main root is then complete, as the main window holds it.
void TestSettingsTransfer::loadMain(CPresets& main)
{
    QVERIFY(writeBytes(path(QStringLiteral("autocorrect.json")), kMainFile));
    QVERIFY(main.LoadFromFile(path(QStringLiteral("autocorrect.json"))));
    main.InitAll();
    QString name;
    // Assigning to name before each call hands every section an empty name, even if an earlier
    // SelectPreset call changed it.
    for (CPresetBase* section : std::initializer_list<CPresetBase*>{&main.m_appearance, &main.m_general,
                                                                    &main.m_shortform, &main.m_autocorrect,
                                                                    &main.m_speakers})
        section->SelectPreset(name = QString());
    main.StoreAll();
}

void TestSettingsTransfer::exportWritesAllButTheForeignKeys()
{
    CPresets main;
    loadMain(main);
    const QVariantMap before = main.GetRootMap();
    CPresets transfer;
    QVERIFY(SettingsTransfer::ExportSettings(main, transfer, path(QStringLiteral("export.json"))));

    QVariantMap expected = before;
    // Checking that remove returns 1 proves each of these keys was really in the root.
    for (const char* key : {"script", "script-selection", "playlist", "playlist-selection"})
        QVERIFY(expected.remove(QString::fromLatin1(key)) == 1);
    const QByteArray written = readAll(path(QStringLiteral("export.json")));
    QCOMPARE(json(written), expected);
    // The written file must use CR LF line ends.
    QVERIFY(written.contains("\r\n")); // the settings file layout, not the toolkit's
    QVERIFY(json(written).contains(QStringLiteral("general")));
    QVERIFY(json(written).contains(QStringLiteral("unknownkey")));
    // Exporting must not change the main store in memory either.
    QCOMPARE(main.GetRootMap(), before);
    // The main store's own file is untouched.
    QCOMPARE(readAll(path(QStringLiteral("autocorrect.json"))), kMainFile);
}

void TestSettingsTransfer::exportRefuses_data()
{
    QTest::addColumn<QString>("target");
    // Each of these targets must make the export fail without creating or changing any file.
    QTest::addRow("empty path") << QString();
    QTest::addRow("missing folder") << QStringLiteral("missing/export.json");
    QTest::addRow("parent is a file") << QStringLiteral("autocorrect.json/export.json");
}

void TestSettingsTransfer::exportRefuses()
{
    QFETCH(QString, target);
    CPresets main;
    loadMain(main);
    CPresets transfer;
    // The transfer store once loaded a file: an empty path must not write to it.
    QVERIFY(writeBytes(path(QStringLiteral("other.json")), kExportedFile));
    QVERIFY(transfer.LoadFromFile(path(QStringLiteral("other.json"))));

    // An empty target is passed unchanged. The others are placed inside the temporary folder.
    QVERIFY(!SettingsTransfer::ExportSettings(main, transfer, target.isEmpty() ? target : path(target)));
    QCOMPARE(readAll(path(QStringLiteral("other.json"))), kExportedFile);
    QCOMPARE(readAll(path(QStringLiteral("autocorrect.json"))), kMainFile);
}

void TestSettingsTransfer::loadRefuses_data()
{
    QTest::addColumn<QByteArray>("content"); // none: no file
    QTest::addColumn<bool>("emptyPath");
    // An empty content column means no file is written, so "missing file" points at a path that
    // does not exist.
    QTest::addRow("empty path") << QByteArray() << true;
    QTest::addRow("missing file") << QByteArray() << false;
    QTest::addRow("invalid JSON") << QByteArray("{\"shortform\": ") << false;
    QTest::addRow("root is an array") << QByteArray("[1, 2]") << false;
    QTest::addRow("empty object") << QByteArray("{}") << false;
}

void TestSettingsTransfer::loadRefuses()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, emptyPath);
    const QString file = path(QStringLiteral("exported.json"));
    if (!content.isEmpty())
        QVERIFY(writeBytes(file, content));
    CPresets transfer;
    QVERIFY(!SettingsTransfer::LoadSettingsFile(transfer, emptyPath ? QString() : file));
    // A refused load must not rewrite the file it read.
    if (!content.isEmpty())
        QCOMPARE(readAll(file), content);

    // The same store then loads a good file.
    QVERIFY(writeBytes(file, kExportedFile));
    QVERIFY(SettingsTransfer::LoadSettingsFile(transfer, file));
    QCOMPARE(transfer.GetRootMap(), json(kExportedFile));
}

void TestSettingsTransfer::readingLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loaded");
    // Each encoded row holds the same text as kExportedFile, written with that encoding's byte
    // order mark.
    const QString text = QString::fromUtf8(kExportedFile);
    const auto encoded = [&text](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    QTest::addRow("UTF-8") << kExportedFile << true;
    QTest::addRow("UTF-8 with its mark") << encoded(QStringConverter::Utf8) << true;
    QTest::addRow("UTF-16LE") << encoded(QStringConverter::Utf16LE) << true;
    QTest::addRow("UTF-16BE") << encoded(QStringConverter::Utf16BE) << true;
    QTest::addRow("UTF-32LE") << encoded(QStringConverter::Utf32LE) << true;
    QTest::addRow("UTF-32BE") << encoded(QStringConverter::Utf32BE) << true;
    // Dropping the last byte leaves a half code unit, so the load is expected to fail.
    QTest::addRow("UTF-16LE cut off in its last character") << encoded(QStringConverter::Utf16LE).chopped(1) << false;
}

// Reading a file to import changes nothing in its folder: no copy, no
// rewrite as UTF-8, and files named like backups of it are not pruned.
void TestSettingsTransfer::readingLeavesTheFolderAsItWas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loaded);
    QDir folder(path(QStringLiteral("exports")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("exported.json")), bytes));
    // More than the 50 that backups of the program's own settings file keep.
    for (int i = 1; i <= 55; ++i) {
        // The number is zero-padded to four digits, so i = 7 gives "exported-20190101000007.json".
        const QString name = QStringLiteral("exported-2019010100%1.json").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(writeBytes(folder.filePath(name), QByteArray::number(i)));
    }
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("exported-copy.json")), kExportedFile));
    // Maps every entry of the folder, hidden and system ones included, to its bytes, so a new,
    // removed or rewritten file shows up.
    const auto snapshot = [&folder] {
        QMap<QString, QByteArray> files;
        const QStringList names =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            files.insert(name, readAll(folder.filePath(name)));
        return files;
    };
    const QMap<QString, QByteArray> before = snapshot();
    // 57 is exported.json, the 55 numbered files and exported-copy.json.
    QCOMPARE(before.size(), 57);

    CPresets transfer;
    QCOMPARE(SettingsTransfer::LoadSettingsFile(transfer, folder.filePath(QStringLiteral("exported.json"))), loaded);
    if (loaded)
        QCOMPARE(transfer.GetRootMap(), json(kExportedFile));
    QCOMPARE(snapshot(), before);
}

void TestSettingsTransfer::importReplacesChosenSections_data()
{
    // Section flags travel as a plain int and become Sections again at the call.
    QTest::addColumn<int>("sections");
    QTest::addColumn<QStringList>("fromFile"); // root keys that must now equal the file's
    // Neither "general" nor "meeting" appears in any row: importing Speakers leaves the main
    // store's speaker keys as they were.
    const QStringList all = {QStringLiteral("appearance"), QStringLiteral("appearance-selection"),
                             QStringLiteral("shortform"), QStringLiteral("shortform-selection"),
                             QStringLiteral("autocorrect")};
    QTest::addRow("all four") << int(Section::Appearance | Section::Shortforms | Section::Autocorrect | Section::Speakers)
                              << all;
    QTest::addRow("appearance only") << int(Section::Appearance)
                                     << QStringList{QStringLiteral("appearance"), QStringLiteral("appearance-selection")};
    QTest::addRow("shortforms only") << int(Section::Shortforms)
                                     << QStringList{QStringLiteral("shortform"), QStringLiteral("shortform-selection")};
    // With no section chosen, the main root must come out equal to before.
    QTest::addRow("none") << 0 << QStringList();
}

void TestSettingsTransfer::importReplacesChosenSections()
{
    QFETCH(int, sections);
    QFETCH(QStringList, fromFile);
    CPresets main;
    loadMain(main);
    const QVariantMap before = main.GetRootMap();
    CPresets transfer;
    QVERIFY(writeBytes(path(QStringLiteral("exported.json")), kExportedFile));
    QVERIFY(SettingsTransfer::LoadSettingsFile(transfer, path(QStringLiteral("exported.json"))));

    SettingsTransfer::ImportSections(main, transfer, Sections(sections));

    const QVariantMap file = json(kExportedFile);
    const QVariantMap& after = main.GetRootMap();
    // Each key must hold the file's value if its section was imported and its old value otherwise.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QVariant expected = fromFile.contains(it.key()) ? file.value(it.key()) : before.value(it.key());
        QVERIFY2(it.value() == expected, qPrintable(it.key()));
    }
    // Importing neither adds nor removes root keys.
    QCOMPARE(after.keys(), before.keys());
    // Selecting again brings the imported lists into use.
    QString name;
    main.m_shortform.SelectPreset(name);
    // "fs" exists only in the file's "Court" shortform list, so it is found exactly when the
    // shortform section was imported.
    QCOMPARE(main.m_shortform.m_list.value(QStringLiteral("fs")).isEmpty(), !fromFile.contains(QStringLiteral("shortform")));
}

QTEST_GUILESS_MAIN(TestSettingsTransfer)
#include "tst_settingstransfer.moc"
