#pragma once

// Shared by the reader tests: fixture bytes from hex, and each reader's file
// step, so one contract runs the same way against every reader.

#include "importexport/importshortformmsword.h"
#include "importexport/importshortformnoteed.h"
#include "importexport/importshortformprotype.h"
#include "importexport/importshortformspeedtext.h"
#include "platform/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "tests/common/listtext.h"
#include "tests/common/testsupport.h"

namespace ReaderFixture {

enum Reader { Protype, Noteed, Speedtext, MsWord };

// Bytes from hex digits; blanks between them are for reading only.
inline QByteArray Hex(const char* digits)
{
    return QByteArray::fromHex(QByteArray(digits));
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    return QDir().mkpath(QFileInfo(path).path()) && ScribantTest::writeBytes(path, bytes);
}

// An ".acl" file: a 20-byte header, then abbreviation and long form in turn,
// each a little-endian length word n and n + 1 UTF-16 units ending in zero;
// an empty string is the length word 0xFFFF and no units, as Word writes it
// (n + 1 counted in 16 bits is 0).
inline QByteArray AclFile(const QList<std::pair<QString, QString>>& entries)
{
    QByteArray bytes(20, '\0');
    const auto appendWord = [&bytes](quint16 word) {
        bytes.append(char(word & 0xff));
        bytes.append(char(word >> 8));
    };
    for (const auto& [abbreviation, longForm] : entries) {
        for (const QString& text : {abbreviation, longForm}) {
            if (text.isEmpty()) {
                appendWord(0xffff);
                continue;
            }
            appendWord(quint16(text.size()));
            for (QChar unit : text)
                appendWord(unit.unicode());
            appendWord(0);
        }
    }
    return bytes;
}

// A ProType "wordlist.dat" of short entries: a 16-bit count, then per entry a
// length byte and the bytes of the abbreviation and of the long form.
inline QByteArray Wordlist(const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    QByteArray bytes;
    bytes += char(entries.size() & 0xff);
    bytes += char(entries.size() >> 8);
    for (const auto& [abbreviation, longForm] : entries) {
        bytes += char(abbreviation.size());
        bytes += abbreviation;
        bytes += char(longForm.size());
        bytes += longForm;
    }
    return bytes;
}

// Points the test registry at root as the ProType folder, through an open
// command as Windows writes it (a backslash before the program's name).
inline void InstallProtype(const QString& root)
{
    CRegistry::ClearForTests();
    CRegistry::SetValueForTests(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\ProType.Document\\shell\\open\\command"), QString(),
        QLatin1Char('"') + root + QStringLiteral("\\ProType.exe\" \"%1\""));
}

// Puts bytes where the reader reads its list (inside dir) and reads them
// into out; without bytes the file is missing. What the reader's Import left
// out and found repeated is copied to damaged and duplicates when given.
inline bool ImportThroughFile(Reader reader, const QTemporaryDir& dir, const QByteArray* bytes, CShortforms* out,
                              DamagedEntries* damaged = nullptr, DuplicateEntries* duplicates = nullptr)
{
    const auto place = [&](const QString& relative) {
        const QString path = dir.filePath(relative);
        if (bytes && !WriteFile(path, *bytes))
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    };
    const auto notes = [&](const CImportShortformBase& importer, bool result) {
        if (damaged)
            *damaged = importer.GetDamagedEntries();
        if (duplicates)
            *duplicates = importer.GetDuplicateEntries();
        return result;
    };
    switch (reader) {
    case Protype: {
        InstallProtype(dir.path());
        place(QStringLiteral("Users/Anna/Court/wordlist.dat"));
        CImportShortformProtype protype;
        return notes(protype, protype.Import(out, QStringLiteral("Anna"), QStringLiteral("Court")));
    }
    case Noteed: {
        CImportShortformNoteed noteed;
        noteed.SetFileName(place(QStringLiteral("list.abb")));
        return notes(noteed, noteed.Import(out, QString(), QString()));
    }
    case Speedtext: {
        CImportShortformSpeedtext speedtext;
        speedtext.SetFileName(place(QStringLiteral("list.abb")));
        return notes(speedtext, speedtext.Import(out, QString(), QString()));
    }
    case MsWord: {
        CImportShortformMsWord word;
        word.SetFileName(place(QStringLiteral("MSO1033.acl")));
        return notes(word, word.Import(out, QString(), QString()));
    }
    }
    return false;
}

// A list file of the reader's format holding entries in order: Note-Ed and
// Speedtext as text in the given codec per entry (CR LF line ends), ProType
// in Windows-1252 (Latin-1 letters only), Word in UTF-16LE.
inline QByteArray ListFile(Reader reader, const QList<std::pair<QString, QString>>& entries,
                           const std::function<QByteArray(const QString&)>& encode = [](const QString& text) {
                               return text.toUtf8();
                           })
{
    switch (reader) {
    case Protype: {
        QList<std::pair<QByteArray, QByteArray>> bytes;
        for (const auto& [abbreviation, longForm] : entries)
            bytes.append({abbreviation.toLatin1(), longForm.toLatin1()});
        return Wordlist(bytes);
    }
    case MsWord:
        return AclFile(entries);
    case Noteed:
    case Speedtext:
        break;
    }
    QByteArray bytes;
    for (const auto& [abbreviation, longForm] : entries) {
        const QString separator = reader == Noteed ? QStringLiteral("\r\n") : QStringLiteral("=");
        bytes += encode(abbreviation + separator + longForm + QStringLiteral("\r\n"));
    }
    return bytes;
}

// The line in a ListFile of the entry at index: ProType and Word lists have none.
inline qsizetype ListFileLine(Reader reader, qsizetype index)
{
    switch (reader) {
    case Noteed:
        return 2 * index + 1;
    case Speedtext:
        return index + 1;
    case Protype:
    case MsWord:
        break;
    }
    return 0;
}

// Entries left out as damaged, one "line: abbreviation" each, in file order.
inline QString DamagedToText(const DamagedEntries& damaged)
{
    QStringList lines;
    for (const SDamagedEntry& entry : damaged)
        lines << QString::number(entry.line) + QStringLiteral(": ") + entry.abbreviation;
    return lines.join(QLatin1Char('\n'));
}

// Abbreviations that stood more than once, one "line: abbreviation -> kept
// long form" each, in the order of their first appearance.
inline QString DuplicatesToText(const DuplicateEntries& duplicates)
{
    QStringList lines;
    for (const SDuplicateEntry& entry : duplicates)
        lines << QString::number(entry.line) + QStringLiteral(": ") + entry.abbreviation + QStringLiteral(" -> ")
                + entry.keptLongForm;
    return lines.join(QLatin1Char('\n'));
}

// Parses bytes with the pure step of a reader of text lists and compares the
// list read and the entries left out as damaged.
template <typename FileReader>
void VerifyDamagedParse(const QByteArray& bytes, const QString& expected, const QString& damaged)
{
    CShortforms list;
    DamagedEntries left;
    QVERIFY(FileReader::Parse(bytes, &list, &left));
    QCOMPARE(ScribantTest::ListToText(list), expected);
    QCOMPARE(DamagedToText(left), damaged);
}

// Parses bytes with the reader's pure step and compares the list read; the
// step refuses to write to no list.
template <typename FileReader>
void VerifyParse(const QByteArray& bytes, const QString& expected)
{
    CShortforms list;
    QVERIFY(FileReader::Parse(bytes, &list));
    QCOMPARE(ScribantTest::ListToText(list), expected);
    QVERIFY(!FileReader::Parse(bytes, nullptr));
}

// The file readers keep the path they are given, even a missing one, and read
// it only when Import runs; an empty path and a folder are refused and read
// nothing.
template <typename FileReader>
void VerifyPathIsReadAtImport(const QByteArray& content, const QString& expected)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("list.abb"));
    FileReader reader;
    QVERIFY(!reader.SetFileName(path));
    CShortforms list;
    QVERIFY(!reader.Import(&list, QString(), QString()));
    QVERIFY(WriteFile(path, content));
    QVERIFY(reader.Import(&list, QString(), QString()));
    QCOMPARE(ScribantTest::ListToText(list), expected);
    QVERIFY(reader.SetFileName(path));
    QVERIFY(!reader.SetFileName(QString()));
    QVERIFY(!reader.Import(&list, QString(), QString()));
    QVERIFY(!reader.SetFileName(dir.path()));
    QVERIFY(!reader.Import(&list, QString(), QString()));
}

} // namespace ReaderFixture
