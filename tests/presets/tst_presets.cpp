/*
 * Exercises CPresets as a whole against a real settings file in a temporary home: first-start
 * defaults, migration of a legacy presets key, keeping keys the sections do not use,
 * byte-order-mark handling, the nesting, value and size limits on read and save, damaged files
 * kept aside, backups named after an injected clock, pruning of old backups, and copies that share
 * no root map. The usual order of calls is LoadFromFile, BackupFile, InitAll, edits to a section,
 * StoreAll, then SaveToFile. Most tests check the bytes on disk and the root map after each step.
 * init gives each test a fresh temporary directory, so no test sees another's files.
 */
#include "presets/presets.h"
#include "presets/settingsjsonwriter.h"
#include "tests/presets/presettestdata.h"
#include "tests/common/markingtranslator.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

using PresetTestData::mapFromJson;
using PresetTestData::linesOf;

// Fixed time handed to SetClock, so backup and damaged-copy names are predictable; the expected
// names hold this time formatted as yyyyMMddhhmmss.
const QDateTime kNow(QDate(2026, 3, 4), QTime(5, 6, 7));

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so checks compare content rather than
    // existence.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE in a void helper return only from the helper, so a failed write is
    // reported but the caller carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList filesIn(const QString& folder)
{
    // Hidden entries and folders are listed too, sorted by name, so any stray temporary or dot
    // file left by a save shows up in the comparisons.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// What a first start writes: the five sections with their "<default>" presets.
QByteArray defaultsFile()
{
    // Compared byte for byte with saved files, so any change to the writer's layout or to a
    // section's default values must be mirrored here.
    return linesOf({
        "",
        "{ \"appearance\" : ",
        "  { \"<default>\" : ",
        "    { \"bgcolor\" : \"#000000\", \"bold\" : false, \"color\" : \"#ffff00\", \"fontsize\" : 26, "
        "\"no-border\" : true, \"no-scroll\" : true, \"twin_bgcolor\" : \"#000000\", \"twin_bold\" : false, "
        "\"twin_color\" : \"#ffff00\", \"twin_fontsize\" : 26, \"twin_no-border\" : true, \"twin_rollup\" : true",
        "    }",
        "  }, \"appearance-selection\" : ",
        "  { \"name\" : \"<default>\"",
        "  }, \"autocorrect\" : ",
        "  { \"<default>\" : ",
        "    { \"list\" : ",
        "      { ",
        "      }",
        "    }",
        "  }, \"autocorrect-selection\" : ",
        "  { \"name\" : \"<default>\"",
        "  }, \"general\" : ",
        "  { \"<default>\" : ",
        "    { \"ac_avoid\" : true, \"ac_forcectrlspace\" : true, \"ac_trigger\" : true, \"autocapital\" : true, "
        "\"autocapitalafterfinalpunct\" : true, \"enter-is-newline\" : true, \"openingtext\" : \"My name is Rolo "
        "Quenby, your interpreter.\\n\\nIf this text is not well readable, please tell me so.\", "
        "\"quorvanedocname\" : \"\", \"weblinkposition\" : false",
        "    }",
        "  }, \"general-selection\" : ",
        "  { \"name\" : \"<default>\"",
        "  }, \"meeting\" : ",
        "  { \"<default>\" : ",
        "    { \"speakers\" : ",
        "      { ",
        "      }",
        "    }",
        "  }, \"meeting-selection\" : ",
        "  { \"name\" : \"<default>\"",
        "  }, \"shortform\" : ",
        "  { \"<default>\" : ",
        "    { \"shortforms\" : ",
        "      { ",
        "      }",
        "    }",
        "  }, \"shortform-selection\" : ",
        "  { \"name\" : \"<default>\"",
        "  }",
        "}",
    });
}

// A settings file with keys of every JSON type that the system does not use,
// at the root, inside a preset and inside a selection entry.
const QByteArray kForeignKeys =
    "{\n"
    "  \"shortform\": {\"<default>\": {\"shortforms\": {\"hl\": \"Hello\", \"q\": \"say \\\"hi\\\"\\\\\\tend\\nnext\"},\n"
    "                              \"other-product\": {\"n\": null, \"i\": 9007199254740993, \"f\": 123456789.5}}},\n"
    "  \"shortform-selection\": {\"name\": \"<default>\", \"since\": 2019},\n"
    "  \"zz-null\": null, \"zz-true\": true, \"zz-false\": false, \"zz-int\": -17, \"zz-big\": 12345678901234567,\n"
    "  \"zz-double\": 0.1, \"zz-precise\": 3.14159265358979, \"zz-exp\": 1e-300,\n"
    "  \"zz-string\": \"é ß 日本 \\u0001\", \"zz-array\": [1, \"two\", null, [], {\"x\": [true]}], \"zz-object\": {\"a\": {}, \"b\": []}\n"
    "}\n";

// Arrays nested depth levels deep, empty at the bottom.
QByteArray nestedArrays(int depth)
{
    // For example, depth 3 gives "[[[]]]".
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT

private:
    // Recreated in init for each test, so every test starts with an empty home.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Settings file path inside the data folder of the temporary directory.
    QString m_path;

    QString inDir(const QString& name) const { return QDir(m_dir->path()).filePath(name); }

private slots:
    void init()
    {
        ScribantTest::failOnConnectionWarnings();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        ScribantTest::sandboxHome(*m_dir);
        // The data folder is made up front so saves and backups have somewhere to go; the settings
        // file itself is left absent.
        QDir(m_dir->path()).mkpath(QStringLiteral("data"));
        m_path = inDir(QStringLiteral("data/autocorrect.json"));
    }

    void firstStartWritesTheDefaults()
    {
        CPresets presets;
        presets.SetClock([] { return kNow; });
        // With no file, the load fails with a not-found error naming the native path, BackupFile
        // has nothing to copy, and the data folder stays empty.
        QVERIFY(!presets.LoadFromFile(m_path));
        QCOMPARE(presets.GetLastError(), QStringLiteral("File not found: ") + QDir::toNativeSeparators(m_path));
        QVERIFY(!presets.BackupFile());
        QCOMPARE(filesIn(inDir("data")), QStringList());

        // InitAll selects "<default>" in all five sections and fills the root map with one key and
        // one "-selection" key per section.
        presets.InitAll();
        for (const CPresetBase* section : std::initializer_list<const CPresetBase*>{
                 &presets.m_appearance, &presets.m_general, &presets.m_shortform, &presets.m_autocorrect,
                 &presets.m_speakers})
            QCOMPARE(section->m_selectedPresetName, QStringLiteral("<default>"));
        QCOMPARE(presets.GetRootMap().keys(),
                 QStringList({"appearance", "appearance-selection", "autocorrect", "autocorrect-selection", "general",
                              "general-selection", "meeting", "meeting-selection", "shortform",
                              "shortform-selection"}));

        // SaveToFile with no argument writes to the path given to LoadFromFile, even though that
        // load failed.
        presets.StoreAll();
        QVERIFY(presets.SaveToFile());
        QCOMPARE(readFile(m_path), defaultsFile());
    }

    void legacyPresetsBecomeTheShortformSection()
    {
        // The legacy file keeps its presets under "presets", written as b before a, to show that
        // the selection lands on "a", the first name in sorted order, not the first one written.
        writeFile(m_path, R"({"presets":{"b":{"shortforms":{"x":"y"}},"a":{"shortforms":{"hl":"Hello"}}}})");
        CPresets presets;
        QVERIFY(presets.LoadFromFile(m_path));
        presets.InitAll();
        QCOMPARE(presets.m_shortform.GetPresetNames(), QStringList({"a", "b"}));
        QCOMPARE(presets.m_shortform.m_selectedPresetName, QStringLiteral("a"));
        QCOMPARE(presets.m_shortform.m_list.value("hl"), QStringLiteral("Hello"));
        presets.StoreAll();
        QVERIFY(presets.SaveToFile());

        const QVariantMap saved = mapFromJson(readFile(m_path));
        // After the save the legacy key is gone and its presets live under "shortform".
        QVERIFY(!saved.contains("presets"));
        QCOMPARE(saved.value("shortform-selection").toMap().value("name").toString(), QStringLiteral("a"));
        QCOMPARE(saved.value("shortform").toMap().value("b").toMap().value("shortforms").toMap().value("x"),
                 QVariant("y"));
    }

    void keysNotUsedSurviveEveryStore()
    {
        // The file holds nulls, big integers, precise doubles, escapes and non-ASCII text that no
        // section reads.
        writeFile(m_path, kForeignKeys);
        const QVariantMap original = mapFromJson(kForeignKeys);
        CPresets presets;
        QVERIFY(presets.LoadFromFile(m_path));
        // The loaded root map equals Qt's own parse of the same text, so loading neither adds nor
        // drops anything.
        QCOMPARE(presets.GetRootMap(), original);
        presets.InitAll();
        presets.m_shortform.m_list.insert("new", "entry");
        presets.StoreAll();
        QVERIFY(presets.SaveToFile());

        const QVariantMap saved = mapFromJson(readFile(m_path));
        // Each zz- key must come back with the same value and the same variant type, so -17 must
        // stay an integer and 0.1 a double after being written and read again.
        for (auto it = original.cbegin(); it != original.cend(); ++it) {
            if (it.key().startsWith("zz-")) {
                QCOMPARE(saved.value(it.key()), it.value());
                QCOMPARE(saved.value(it.key()).typeId(), it.value().typeId());
            }
        }
        const QVariantMap preset = saved.value("shortform").toMap().value("<default>").toMap();
        // Keys beside "shortforms" inside a preset survive StoreAll as well.
        QCOMPARE(preset.value("other-product"), original.value("shortform").toMap().value("<default>").toMap().value("other-product"));
        // Quotes, a backslash, a tab and a newline in a value survive the round trip unchanged.
        QCOMPARE(preset.value("shortforms").toMap().value("q").toString(), QStringLiteral("say \"hi\"\\\tend\nnext"));
        QCOMPARE(preset.value("shortforms").toMap().value("new").toString(), QStringLiteral("entry"));
        // Extra keys in a selection entry are kept, and the number is read back as a qlonglong.
        QCOMPARE(saved.value("shortform-selection").toMap().value("since"), QVariant(qlonglong(2019)));
    }

    void saveAfterLoadGivesTheSameMapInTheLayout()
    {
        writeFile(m_path, kForeignKeys);
        CPresets first;
        QVERIFY(first.LoadFromFile(m_path));
        // Saving straight after loading, with no InitAll, writes the loaded map unchanged in the
        // writer's layout.
        QVERIFY(first.SaveToFile());
        const QByteArray written = readFile(m_path);
        QCOMPARE(written, SettingsMapToJson(mapFromJson(kForeignKeys)));

        CPresets second;
        // A second load and save gives the same bytes again, so repeated saves do not drift.
        QVERIFY(second.LoadFromFile(m_path));
        QCOMPARE(second.GetRootMap(), first.GetRootMap());
        QVERIFY(second.SaveToFile());
        QCOMPARE(readFile(m_path), written);
    }

    void byteOrderMarks_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<bool>("savedBeforeBackup");
        // A UTF-8 file with a mark is never rewritten; in the other rows the file is rewritten as
        // UTF-8 without a mark once the backup exists.
        QTest::addRow("UTF-8 with mark is left as it is") << int(QStringConverter::Utf8) << false << false;
        QTest::addRow("UTF-16 LE") << int(QStringConverter::Utf16LE) << true << false;
        QTest::addRow("UTF-16 BE") << int(QStringConverter::Utf16BE) << true << false;
        QTest::addRow("UTF-32 LE") << int(QStringConverter::Utf32LE) << true << false;
        QTest::addRow("UTF-32 BE") << int(QStringConverter::Utf32BE) << true << false;
        // Here a save comes before BackupFile, so the backup copies the saved UTF-8 text and the
        // file keeps it.
        QTest::addRow("UTF-16 LE saved before the backup keeps the saved content")
            << int(QStringConverter::Utf16LE) << false << true;
    }

    void byteOrderMarks()
    {
        QFETCH(int, encoding);
        QFETCH(bool, rewritten);
        QFETCH(bool, savedBeforeBackup);
        // CRLF, an accented key, CJK text and a character outside the Basic Multilingual Plane, so
        // that surrogate pairs and multi-byte sequences are both exercised.
        const QString json = QStringLiteral("{\r\n \"shortform\": {\"<default>\": {\"shortforms\": {\"\u00e9t\": "
                                            "\"\u65e5\u672c \U0001F600\"}}}}");
        // WriteBom puts the encoding's byte-order mark in front of the text.
        QStringEncoder encoder(QStringConverter::Encoding(encoding), QStringConverter::Flag::WriteBom);
        const QByteArray original = encoder.encode(json);
        writeFile(m_path, original);

        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(presets.LoadFromFile(m_path));
        QCOMPARE(presets.GetLastError(), QString());
        // The mark is detected and dropped: the map equals a parse of the plain UTF-8 text.
        QCOMPARE(presets.GetRootMap(), mapFromJson(json.toUtf8()));
        // Nothing is rewritten before a copy of the original exists.
        QCOMPARE(readFile(m_path), original);

        if (savedBeforeBackup) {
            presets.InitAll();
            presets.StoreAll();
            QVERIFY(presets.SaveToFile());
            // What a save of the current map should write; used to show that BackupFile copies the
            // file as it is at that moment.
            const QByteArray saved = SettingsMapToJson(presets.GetRootMap());
            QCOMPARE(readFile(m_path), saved);
            QVERIFY(presets.BackupFile());
            // The backup name is the base name, a dash, the clock's time as yyyyMMddhhmmss, and
            // .json.
            QCOMPARE(readFile(inDir("data/autocorrect-20260304050607.json")), saved);
            QCOMPARE(readFile(m_path), saved);
            return;
        }
        QVERIFY(presets.BackupFile());
        QCOMPARE(readFile(inDir("data/autocorrect-20260304050607.json")), original);
        // The rewrite happens in BackupFile: the backup keeps the original bytes, and only then is
        // the file replaced.
        QCOMPARE(readFile(m_path), rewritten ? json.toUtf8() : original);

        // The rewritten file loads to the same map as the original.
        CPresets again;
        QVERIFY(again.LoadFromFile(m_path));
        QCOMPARE(again.GetRootMap(), presets.GetRootMap());
    }

    // The start-up rewrite of a UTF-16 file as UTF-8 obeys the limits of
    // every save: the UTF-8 text of a file that fits may not (CJK text takes
    // 3 bytes a character in UTF-8, 2 in UTF-16), and written, the next start
    // would refuse it. Then the file stays as it was and the lists loaded
    // from it stay in use. A rewrite the disk cuts short is told as well.
    void utf16RewriteObeysTheSaveLimits_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("rewritten");
        QTest::addRow("UTF-8 within the size limit") << "UTF-8 size" << true;
        QTest::addRow("UTF-8 one byte beyond the size limit") << "UTF-8 size - 1" << false;
        QTest::addRow("UTF-8 far beyond, UTF-16 at the size limit") << "UTF-16 size" << false;
        QTest::addRow("disk full for the rewrite") << "disk full" << false;
    }

    void utf16RewriteObeysTheSaveLimits()
    {
        QFETCH(QString, limit);
        QFETCH(bool, rewritten);
        // Each value is CJK text, which takes 3 bytes a character in UTF-8 and 2 in UTF-16, so 500
        // such entries make the UTF-8 text larger than the UTF-16 file, as the next check
        // confirms.
        const QString longForm = QStringLiteral("日本語の長い文章です").repeated(4);
        QString list;
        for (int i = 0; i < 500; ++i)
            list += QStringLiteral("%1\"k%2\": \"%3\"").arg(i ? QStringLiteral(", ") : QString()).arg(i).arg(longForm);
        const QString json = "{\"autocorrect\": {\"<default>\": {\"list\": {" + list + "}}}}";
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        const QByteArray original = encoder.encode(json);
        const QByteArray utf8 = json.toUtf8();
        QVERIFY(utf8.size() > original.size());
        writeFile(m_path, original);

        // Byte limit for each row: exactly the UTF-8 size lets the rewrite through, one byte less
        // stops it, and the UTF-16 file size is too small for the UTF-8 text.
        const qint64 maxBytes = limit == QLatin1String("UTF-8 size")       ? utf8.size()
                                : limit == QLatin1String("UTF-8 size - 1") ? utf8.size() - 1
                                                                           : original.size();
        // 600 is above the file's value count (500 entries and the few keys around them), so in
        // these rows only the byte limit decides.
        const qint64 maxValues = 600;
        CPresets presets;
        presets.SetClock([] { return kNow; });
        // The disk-full row keeps the standard byte limit; its failure comes from CFullDisk
        // instead.
        presets.SetFileLimits(limit == QLatin1String("disk full") ? kMaxSettingsFileBytes : maxBytes, maxValues);
        // The load succeeds in every row, since each byte limit is at least the size of the UTF-16
        // file.
        QVERIFY2(presets.LoadFromFile(m_path), qPrintable(presets.GetLastError()));
        bool backedUp = false;
        {
            // Room for the backup (as large as the original), none for the UTF-8 text.
            std::unique_ptr<ScribantTest::CFullDisk> full;
            if (limit == QLatin1String("disk full")) {
                // Limits writes to the original's size: enough for the backup copy, not for the
                // longer UTF-8 text. The block keeps the limit to BackupFile alone.
                full = std::make_unique<ScribantTest::CFullDisk>(original.size());
                QVERIFY(full->IsSet());
            }
            backedUp = presets.BackupFile();
        }
        // The backup succeeds with no backup error even when the rewrite fails; that failure is
        // reported only through GetRewriteError.
        QVERIFY(backedUp);
        QCOMPARE(presets.GetBackupError(), QString());
        QCOMPARE(readFile(inDir("data/autocorrect-20260304050607.json")), original);
        QCOMPARE(readFile(m_path), rewritten ? utf8 : original);
        const QString path = QDir::toNativeSeparators(m_path);
        if (rewritten)
            QCOMPARE(presets.GetRewriteError(), QString());
        else if (limit == QLatin1String("disk full"))
            QCOMPARE(presets.GetRewriteError(), "Cannot write file: " + path + ": File too large");
        else
            QCOMPARE(presets.GetRewriteError(),
                     QStringLiteral("Written, the settings would take more than %1 or hold more than 600 values "
                                    "(list entries and settings), more than Scribant reads at start, so the file "
                                    "\"%2\" was left as it was")
                         .arg(QLocale().formattedDataSize(maxBytes, 0), path));
        // A rewrite that fails or is cut short leaves no temporary file in the data folder.
        QCOMPARE(filesIn(inDir("data")), QStringList({"autocorrect-20260304050607.json", "autocorrect.json"}));

        // The lists stay loaded for this session, and the next start reads the file again.
        presets.InitAll();
        // The sections read the map loaded from the UTF-16 file, so all 500 entries stay
        // available.
        QCOMPARE(presets.m_autocorrect.m_list.size(), 500);
        QCOMPARE(presets.m_autocorrect.m_list.value(QStringLiteral("k7")), longForm);
        CPresets next;
        next.SetFileLimits(maxBytes, maxValues);
        QVERIFY2(next.LoadFromFile(m_path), qPrintable(next.GetLastError()));
        // With the same limits, the next load reads the file as it now is, UTF-8 or still UTF-16,
        // to the same map.
        QCOMPARE(next.GetRootMap(), mapFromJson(utf8));
    }

    void damagedFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("line");

        // Parse errors are reported as Qt's JSON error text with a "QJson: " prefix plus the line
        // of the error; -1 means no line applies.
        QTest::addRow("not JSON, error on line 3") << QByteArray("{\n  \"a\": 1,\n  \"b\": }\n")
                                                  << "QJson: object is missing after a comma" << 3;
        QTest::addRow("empty file") << QByteArray() << "QJson: illegal value" << 1;
        QTest::addRow("root is an array") << QByteArray("[1, 2]") << "QJson: the file does not hold a JSON object"
                                          << -1;
        QTest::addRow("invalid UTF-8") << QByteArray("{\"shortform\": \"\xff\xfe\x41\"}")
                                       << "QJson: invalid UTF8 string" << 1;
        // "<path>" is replaced by the native path of the file before the comparison.
        const QString badText = QStringLiteral("Invalid Unicode text in file: <path>");
        // {"<U+D800>":1} and {"a":1} with half a character more
        QTest::addRow("UTF-16 with an unpaired surrogate")
            << QByteArray::fromHex("fffe 7b00 2200 00d8 2200 3a00 3100 7d00") << badText << -1;
        QTest::addRow("UTF-16 cut off inside a character")
            << QByteArray::fromHex("fffe 7b00 2200 6100 2200 3a00 3100 7d00 0a") << badText << -1;
        QTest::addRow("UTF-32 cut off inside a character")
            << QByteArray::fromHex("fffe0000 7b000000 7d000000 0a00") << badText << -1;
        // The root object and 64 arrays: one level more than is read.
        const QString tooDeep = QStringLiteral("QJson: the values are nested more than 64 levels deep");
        // The root object counts as one level, so 64 nested arrays inside it make 65.
        QTest::addRow("nested 65 deep, on line 2") << "{\"a\": 1,\n\"x\": " + nestedArrays(64) + "}" << tooDeep << 2;
        QTest::addRow("240 KB with arrays nested 1,000 deep")
            << ScribantTest::deeplyNestedSettingsFile() << tooDeep << 4;
    }

    void damagedFileIsKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QFETCH(int, line);
        writeFile(m_path, content);

        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(!presets.LoadFromFile(m_path));
        QCOMPARE(presets.GetLastError(), QString(error).replace("<path>", QDir::toNativeSeparators(m_path)));
        QCOMPARE(presets.GetErrorLine(), line);
        // A failed parse leaves the root map empty, so InitAll starts from the defaults.
        QVERIFY(presets.GetRootMap().isEmpty());
        // BackupFile copies the damaged file like any other, as the final listing shows.
        QVERIFY(presets.BackupFile());
        presets.InitAll();
        presets.StoreAll();
        // The first save after a failed parse keeps the damaged bytes under a ".damaged-" name
        // with the clock's time, then writes the defaults.
        QVERIFY(presets.SaveToFile());

        const QString kept = inDir("data/autocorrect.damaged-20260304050607.json");
        QCOMPARE(readFile(kept), content);
        QCOMPARE(readFile(m_path), defaultsFile());
        // Later saves write over the store's own file and keep no second copy.
        QVERIFY(presets.SaveToFile());
        QCOMPARE(filesIn(inDir("data")), QStringList({"autocorrect-20260304050607.json", "autocorrect.damaged-20260304050607.json", "autocorrect.json"}));
    }

    // Up to 64 levels are read and written back as they were; brackets inside
    // strings are no nesting.
    void nestingOf64LevelsIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The root object plus 63 arrays make 64 levels, the most a load reads.
        QTest::addRow("arrays") << "{\"x\": " + nestedArrays(63) + "}";
        // 64 nested objects, the root being the first.
        QTest::addRow("objects") << QByteArray("{\"a\": ").repeated(64) + "1" + QByteArray("}").repeated(64);
        // Brackets and escaped quotes inside strings must not count as levels.
        QTest::addRow("brackets in strings")
            << "{\"x\": \"" + QByteArray(100, '[') + "\", \"y\": \"\\\"{{{" + QByteArray(100, '{') + "\"}";
    }

    void nestingOf64LevelsIsRead()
    {
        QFETCH(QByteArray, content);
        writeFile(m_path, content);
        CPresets presets;
        QVERIFY2(presets.LoadFromFile(m_path), qPrintable(presets.GetLastError()));
        QCOMPARE(presets.GetRootMap(), mapFromJson(content));
        // Writing and loading again gives the same map, so 64 levels survive a save as well.
        QVERIFY(presets.SaveToFile());
        CPresets again;
        QVERIFY(again.LoadFromFile(m_path));
        QCOMPARE(again.GetRootMap(), presets.GetRootMap());
    }

    // Every member of an object and every element of an array counts, at
    // any depth; a file with more values than a start can show in time is
    // refused unread, and left as it is.
    void valuesAreCounted_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        // kMaxSettingsFileValues is the most values a load accepts; each row sits either exactly
        // at it or one beyond.
        const qint64 limit = kMaxSettingsFileValues;
        // elements(n) gives n zeros separated by commas, for example elements(3) is "0,0,0".
        const auto elements = [](qint64 count) {
            QByteArray text;
            text.reserve(2 * count);
            for (qint64 i = 0; i < count; ++i)
                text += i ? ",0" : "0";
            return text;
        };
        // members(n) gives n members named by their index, each with the value "x", for example
        // members(2) is "0" and "1" both mapped to "x".
        const auto members = [](qint64 count) {
            QByteArray text;
            for (qint64 i = 0; i < count; ++i)
                text += (i ? ", \"" : "\"") + QByteArray::number(i) + "\" : \"x\"";
            return text;
        };
        // "x" and its elements
        QTest::addRow("array elements at the limit") << "{\"x\": [" + elements(limit - 1) + "]}" << true;
        // 1 plus limit elements is one value over.
        QTest::addRow("one array element more") << "{\"x\": [" + elements(limit) + "]}" << false;
        // "a", "b", the inner array and its elements
        QTest::addRow("nested values at the limit")
            << "{\"a\": {\"b\": [[" + elements(limit - 3) + "]]}}" << true;
        // shortform, <default> and shortforms are 3 values; with limit - 2 members that is one
        // over.
        QTest::addRow("members of a list, one more")
            << "{\"shortform\": {\"<default>\": {\"shortforms\": {" + members(limit - 2) + "}}}}" << false;
        // x, limit - 2 elements and y make exactly the limit, so the brackets and commas inside
        // y's string must add nothing.
        QTest::addRow("commas and brackets in strings do not count")
            << "{\"x\": [" + elements(limit - 2) + "], \"y\": \"[1,2,{\\\"a\\\":3}]\"}" << true;
    }

    void valuesAreCounted()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        writeFile(m_path, content);
        CPresets presets;
        QCOMPARE(presets.LoadFromFile(m_path), read);
        // A refused file is flagged apart from a parse failure, and SaveToFile then will not write
        // over it.
        QCOMPARE(presets.IsLoadedFileRefused(), !read);
        if (!read) {
            QCOMPARE(presets.GetLastError(), QStringLiteral("The file \"%1\" was not read: The file holds more than "
                                                            "1,400,000 values (list entries and settings)")
                                                 .arg(QDir::toNativeSeparators(m_path)));
            QVERIFY(!presets.SaveToFile());
            // The refused file stays byte for byte as it was.
            QCOMPARE(readFile(m_path), content);
        }
    }

    // A save never writes a file that the next load would refuse: values that
    // take far more room written than read (deep nesting is indented level by
    // level), or more values than are read, keep the old file as it was.
    void saveThatWouldNotLoadIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each chain is 62 nested arrays; inside x's list and the root object that is 64 levels,
        // still within what a load reads.
        const QByteArray chain = nestedArrays(62);
        QVariantMap one;
        one.insert(QStringLiteral("x"), QVariantList{mapFromJson("{\"c\": " + chain + "}").value("c")});
        // Size of one chain in the writer's indented layout, measured by writing a map that holds
        // one.
        const qsizetype writtenPerChain = SettingsMapToJson(one).size();
        QByteArray chains;
        // Twice the chains that reach the limit, so the root's own lines do not matter.
        for (qsizetype i = 0; i < 2 * (kMaxSettingsFileBytes / writtenPerChain + 1); ++i)
            chains += (i ? "," : "") + chain;
        QTest::addRow("more than 64 MiB written") << "{\"x\": [" + chains + "]}";
        QByteArray zeros;
        // Counting from 1 gives limit - 1 zeros; with the key x the file holds exactly the limit.
        for (qint64 i = 1; i < kMaxSettingsFileValues; ++i)
            zeros += i > 1 ? ",0" : "0";
        // Read at the limit; the defaults that the start adds take it beyond.
        QTest::addRow("more values than are read") << "{\"x\": [" + zeros + "]}";
    }

    void saveThatWouldNotLoadIsRefused()
    {
        QFETCH(QByteArray, content);
        writeFile(m_path, content);
        CPresets presets;
        QVERIFY2(presets.LoadFromFile(m_path), qPrintable(presets.GetLastError()));
        presets.InitAll();
        presets.StoreAll();
        // In both rows the save is refused, names both limits and the file, and leaves file and
        // folder as they were.
        QVERIFY(!presets.SaveToFile());
        QCOMPARE(presets.GetSaveError(),
                 QStringLiteral("Written, the settings would take more than 64 MiB or hold more than 1,400,000 values "
                                "(list entries and settings), more than Scribant reads at start, so the file \"%1\" "
                                "was left as it was")
                     .arg(QDir::toNativeSeparators(m_path)));
        QCOMPARE(readFile(m_path), content);
        // No backup, damaged copy or temporary file is left behind.
        QCOMPARE(filesIn(inDir("data")), QStringList({"autocorrect.json"}));
    }

    void damagedCopyGetsAFreeName()
    {
        // An unfinished object, so the load fails as damaged.
        writeFile(m_path, "{");
        // The damaged-copy name for the clock's time is already taken, so the save must choose the
        // same name with "-1" added.
        writeFile(inDir("data/autocorrect.damaged-20260304050607.json"), "earlier");
        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(!presets.LoadFromFile(m_path));
        QVERIFY(presets.SaveToFile());
        QCOMPARE(readFile(inDir("data/autocorrect.damaged-20260304050607.json")), QByteArray("earlier"));
        QCOMPARE(readFile(inDir("data/autocorrect.damaged-20260304050607-1.json")), QByteArray("{"));
    }

    void unreadableFileIsNeverOverwritten()
    {
        // A folder where the file should be: it exists, but cannot be read or copied aside.
        QVERIFY(QDir().mkpath(m_path));
        writeFile(m_path + "/inside.txt", "mine");
        CPresets presets;
        // The path is a folder, so the load refuses it as not a regular file.
        QVERIFY(!presets.LoadFromFile(m_path));
        QCOMPARE(presets.GetLastError(), "The file \"" + QDir::toNativeSeparators(m_path)
                                             + "\" was not read: This is not a regular file");
        presets.InitAll();
        // The save is refused too, and the folder's content stays untouched.
        QVERIFY(!presets.SaveToFile());
        QVERIFY(!presets.GetSaveError().isEmpty());
        QCOMPARE(readFile(m_path + "/inside.txt"), QByteArray("mine"));
    }

    void saveWithoutPathNeedsALoad()
    {
        CPresets presets;
        presets.InitAll();
        // Without a prior LoadFromFile there is no path, so the save without an argument fails;
        // with an explicit path it writes the defaults.
        QVERIFY(!presets.SaveToFile());
        QVERIFY(presets.SaveToFile(m_path));
        QCOMPARE(readFile(m_path), defaultsFile());
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addRow("folder of the file is a file") << "parent is a file";
        QTest::addRow("write fails after the file was opened") << "size limit";
        // The file stays writable, but no temporary file can be made beside
        // it: the save must not fall back to writing into the file itself.
        QTest::addRow("read-only folder, write cut short") << "read-only folder";
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, failure);
        if (failure == QLatin1String("read-only folder") && geteuid() == 0)
            QSKIP("Runs as root, which may create files in a read-only folder");
        const QByteArray old = "{\"general\":{\"mine\":{}}}";
        writeFile(m_path, old);
        CPresets presets;
        QVERIFY(presets.LoadFromFile(m_path));
        presets.InitAll();
        // 20000 entries of about 35 bytes written make far more than the 64 KiB size limit set
        // below, so the write fails partway.
        for (int i = 0; i < 20000; ++i)
            presets.m_shortform.m_list.insert(QString::number(i), QStringLiteral("a long form of some length"));
        presets.StoreAll();

        if (failure == QLatin1String("parent is a file")) {
            writeFile(inDir("plain"), "x");
            // The parent path is a plain file, so the new file cannot be made, and the plain file
            // keeps its content.
            QVERIFY(!presets.SaveToFile(inDir("plain/autocorrect.json")));
            QVERIFY(!presets.GetSaveError().isEmpty());
            QCOMPARE(readFile(inDir("plain")), QByteArray("x"));
            return;
        }
        const QString folder = inDir("data");
        // Owner and user get read and execute but no write, so nothing can be created in the
        // folder.
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;
        if (failure == QLatin1String("read-only folder"))
            QVERIFY(QFile::setPermissions(folder, readOnly));
        // A file-size limit makes the write itself fail, as a full disk would.
        bool saved = true;
        {
            const ScribantTest::CFullDisk full(64 * 1024);
            QVERIFY(full.IsSet());
            saved = presets.SaveToFile();
        }
        // Write permission is restored right after the save, so the folder can be listed and the
        // temporary directory removed.
        QFile::setPermissions(folder, readOnly | QFile::WriteOwner | QFile::WriteUser);

        QVERIFY(!saved);
        QVERIFY(!presets.GetSaveError().isEmpty());
        if (failure == QLatin1String("read-only folder")) {
            // The save error names the folder, quoted with native separators, and the system's
            // reason.
            QVERIFY2(presets.GetSaveError().contains("\"" + QDir::toNativeSeparators(folder) + "\""),
                     qPrintable(presets.GetSaveError()));
            QVERIFY2(presets.GetSaveError().contains("Permission denied"), qPrintable(presets.GetSaveError()));
        }
        // The old file keeps its bytes and no temporary file is left in the folder.
        QCOMPARE(readFile(m_path), old);
        QCOMPARE(filesIn(inDir("data")), QStringList({"autocorrect.json"}));
    }

    void problemsAreTranslated_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addRow("file not found") << "missing";
        QTest::addRow("not JSON") << "not JSON";
        QTest::addRow("not a JSON object") << "array";
        QTest::addRow("invalid Unicode") << "bad UTF-16";
        QTest::addRow("cannot write") << "parent is a file";
        QTest::addRow("damaged file cannot be kept aside") << "no room for the damaged copy";
        QTest::addRow("cannot back up") << "backup name taken by a folder";
    }

    // The texts end up in boxes of the main window and the wizard: they are
    // translated as a whole, with only paths and the system's reasons filled in.
    void problemsAreTranslated()
    {
        QFETCH(QString, problem);
        // The check at the end asks CMarkingTranslator whether the shown text went through
        // translation.
        const ScribantTest::CMarkingTranslator marking;
        CPresets presets;
        presets.SetClock([] { return kNow; });
        QString shown;
        if (problem == QLatin1String("missing")) {
            QVERIFY(!presets.LoadFromFile(m_path));
            shown = presets.GetLastError();
        } else if (problem == QLatin1String("not JSON") || problem == QLatin1String("array")
                   || problem == QLatin1String("bad UTF-16")) {
            writeFile(m_path, problem == QLatin1String("not JSON") ? QByteArray("{")
                              : problem == QLatin1String("array")  ? QByteArray("[1]")
                                                                   : QByteArray::fromHex("fffe 7b00 00d8 7d00"));
            QVERIFY(!presets.LoadFromFile(m_path));
            shown = presets.GetLastError();
        } else if (problem == QLatin1String("parent is a file")) {
            writeFile(inDir("plain"), "x");
            presets.InitAll();
            QVERIFY(!presets.SaveToFile(inDir("plain/autocorrect.json")));
            shown = presets.GetSaveError();
        } else if (problem == QLatin1String("no room for the damaged copy")) {
            // A damaged file of more than 128 KiB, so keeping a copy aside needs more than the 64
            // KiB limit set next.
            writeFile(m_path, "{" + QByteArray(128 * 1024, ' '));
            QVERIFY(!presets.LoadFromFile(m_path));
            presets.InitAll();
            const ScribantTest::CFullDisk full(64 * 1024);
            QVERIFY(full.IsSet());
            // The damaged copy cannot be written, so the save fails and reports that.
            QVERIFY(!presets.SaveToFile());
            shown = presets.GetSaveError();
        } else {
            writeFile(m_path, "{}");
            // A folder at the backup's name makes BackupFile fail.
            QVERIFY(QDir().mkpath(inDir("data/autocorrect-20260304050607.json")));
            QVERIFY(presets.LoadFromFile(m_path));
            QVERIFY(!presets.BackupFile());
            shown = presets.GetBackupError();
        }
        QVERIFY2(ScribantTest::CMarkingTranslator::IsTranslated(shown), qPrintable(shown));
    }

    void backupIsNamedAfterTheClock()
    {
        writeFile(m_path, "{\"a\":1}");
        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(presets.LoadFromFile(m_path));
        QVERIFY(presets.BackupFile());
        QCOMPARE(readFile(inDir("data/autocorrect-20260304050607.json")), QByteArray("{\"a\":1}"));
        // A second start within the same second makes no new backup.
        QVERIFY(!presets.BackupFile());
        // Only the first backup and the settings file are in the folder.
        QCOMPARE(filesIn(inDir("data")), QStringList({"autocorrect-20260304050607.json", "autocorrect.json"}));
    }

    void backupPruning_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("deleted");
        QTest::addRow("50 kept: the 51st deletes the oldest") << 50 << 1;
        QTest::addRow("60 after the copy: the 10 first go") << 59 << 10;
        QTest::addRow("fewer than 50: none go") << 10 << 0;
    }

    void backupPruning()
    {
        // At most 50 backups are kept after the new one is copied: 50 old plus 1 new is 51, so the
        // oldest goes; 59 plus 1 is 60, so the first 10 go.
        QFETCH(int, existing);
        QFETCH(int, deleted);
        writeFile(m_path, "{}");
        QStringList backups;
        for (int i = 0; i < existing; ++i) {
            // Backups are 3671 seconds apart (an hour, a minute and 11 seconds), so their names
            // sort in time order.
            const QString name = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i * 3671).toString(
                "'autocorrect-'yyyyMMddhhmmss'.json'");
            writeFile(inDir("data/" + name), "old");
            backups << name;
        }
        // Names that differ from the backup pattern only in case, extension, digit count, prefix,
        // suffix or the damaged infix; pruning must leave them all alone.
        const QStringList foreign = {"autocorrect-copy.json", "AutoCorrect-20000101000000.json",
                                     "autocorrect-20000101000000.JSON", "autocorrect-2000010100000.json",
                                     "autocorrect-200001010000001.json", "autocorrect-20000101000000.json.bak",
                                     "autocorrect.damaged-20000101000000.json", ".autocorrect-20000101000000.json",
                                     "xautocorrect-20000101000000.json"};
        for (const QString& name : foreign)
            writeFile(inDir("data/" + name), "user's");
        // A folder with a backup-shaped name must be left in place as well.
        QVERIFY(QDir().mkpath(inDir("data/autocorrect-19990101000000.json")));

        CPresets presets;
        presets.SetClock([] { return kNow; });
        QVERIFY(presets.LoadFromFile(m_path));
        QVERIFY(presets.BackupFile());

        backups << "autocorrect-20260304050607.json";
        // backups is in time order with the new one last, so the expected list drops its first
        // deleted names.
        QStringList expected = backups.mid(deleted) + foreign;
        expected << "autocorrect-19990101000000.json" << "autocorrect.json";
        expected.sort();
        QStringList actual = filesIn(inDir("data"));
        actual.sort();
        QCOMPARE(actual, expected);
    }

    void copiesShareNoRootMap()
    {
        writeFile(m_path, R"({"shortform":{"a":{"shortforms":{"x":"1"}}},"shortform-selection":{"name":"a"}})");
        CPresets main;
        QVERIFY(main.LoadFromFile(m_path));
        main.InitAll();

        auto wizard = std::make_unique<CPresets>();
        // CopyFrom gives the wizard its own root map, so its new entry and new preset leave main's
        // section unchanged.
        wizard->CopyFrom(main);
        wizard->InitAll();
        wizard->m_shortform.m_list.insert("y", "2");
        wizard->m_shortform.StorePreset();
        QVERIFY(wizard->m_shortform.AddPreset("b"));
        QCOMPARE(main.m_shortform.GetPresetNames(), QStringList({"a"}));
        QCOMPARE(main.m_shortform.GetPresetMap("a").value("shortforms").toMap().size(), 1);

        // Assignment brings over the wizard's presets, list and selection, including preset b,
        // while the section stays bound to main's own root map after the wizard is destroyed.
        main.m_shortform = wizard->m_shortform;
        QCOMPARE(main.m_shortform.m_list.value("y"), QStringLiteral("2"));
        wizard.reset();

        // The assigned section still works on the main store's own map.
        QString name = QStringLiteral("b");
        QVERIFY(main.m_shortform.SelectPreset(name));
        main.m_shortform.m_list.insert("z", "3");
        main.m_shortform.StorePreset();
        // The new entry lands in main's root map, and preset a still holds the y entry that came
        // from the wizard.
        QCOMPARE(main.GetRootMap().value("shortform").toMap().value("b").toMap().value("shortforms").toMap().value("z"),
                 QVariant("3"));
        QCOMPARE(main.m_shortform.GetPresetMap("a").value("shortforms").toMap().value("y"), QVariant("2"));
    }
};

QTEST_GUILESS_MAIN(TestPresets)
#include "tst_presets.moc"
