#include "importexport/importshortformmsword.h"

#include "platform/exacttext.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>

namespace {

const QString kWordKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Winword.exe");
constexpr qsizetype kAclHeaderSize = 20;

// One string of an ".acl" file at *pos: zero words skipped, a length word n,
// then n + 1 code units, zero units dropped. The count n + 1 is taken in 16
// bits, as the format writes it: 0xFFFF gives no units, which is how an
// empty string is written, and reading goes on right after that word. False,
// with *pos unspecified, when a field does not fit into the bytes left.
bool ReadAclString(const uchar* data, qsizetype size, qsizetype* pos, QString* text)
{
    if (size - *pos < 2)
        return false;
    quint16 length = qFromLittleEndian<quint16>(data + *pos);
    *pos += 2;
    while (length == 0 && size - *pos >= 2) {
        length = qFromLittleEndian<quint16>(data + *pos);
        *pos += 2;
    }
    const qsizetype units = quint16(length + 1);
    if (2 * units > size - *pos)
        return false;
    text->clear();
    text->reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = qFromLittleEndian<quint16>(data + *pos + 2 * i);
        if (unit != 0)
            text->append(QChar(unit));
    }
    *pos += 2 * units;
    return true;
}

} // namespace

bool CImportShortformMsWord::IsInstalled() const
{
    const QStringList subkeys = CRegistry::ChildKeys(kWordKey);
    return subkeys.contains(QLatin1String("shell")) || subkeys.contains(QLatin1String("TaskbarExceptionsIcons"));
}

QStringList CImportShortformMsWord::GetUsers() const
{
    return {UserName()};
}

QStringList CImportShortformMsWord::GetLists(const QString& user) const
{
    if (!IsPlainName(user))
        return {};
    const QDir folder(QDir::cleanPath(QDir::homePath() + QLatin1String("/../") + user
                                      + QLatin1String("/Application Data/Microsoft/Office")));
    QStringList names = folder.entryList({QStringLiteral("*.acl")}, QDir::Files);
    std::sort(names.begin(), names.end());
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names)
        paths.append(folder.absoluteFilePath(name));
    return paths;
}

bool CImportShortformMsWord::Import(CShortforms* out, const QString& /*user*/, const QString& /*list*/) const
{
    return ImportStoredFile(out, ParseAcl);
}

QString CImportShortformMsWord::UserName()
{
    return qEnvironmentVariable("USERNAME");
}

bool CImportShortformMsWord::ParseAcl(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged,
                                      DuplicateEntries* duplicates)
{
    if (!out || bytes.size() < kAclHeaderSize)
        return false;
    CEntrySink sink(out, damaged, duplicates, bytes);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype pos = kAclHeaderSize;
    QString abbreviation;
    QString longForm;
    while (ReadAclString(data, bytes.size(), &pos, &abbreviation)
           && ReadAclString(data, bytes.size(), &pos, &longForm)) {
        // Every unit is a character, but an unpaired surrogate is no text.
        const bool damagedAbbreviation = ReplaceUnpairedSurrogates(&abbreviation);
        if (ReplaceUnpairedSurrogates(&longForm) || damagedAbbreviation)
            sink.LeaveOut(0, abbreviation);
        else
            sink.Insert(0, abbreviation, longForm);
    }
    return true;
}

QString CImportShortformMsWord::LanguageOfFile(const QString& path)
{
    const QString base = QFileInfo(path).baseName();
    int languageId = 1; // not in the table
    if (base.startsWith(QLatin1String("MSO"), Qt::CaseInsensitive))
        languageId = quint16(base.mid(3).toInt()); // 0 when not a number
    return LanguageName(languageId);
}

QString CImportShortformMsWord::LanguageName(int languageId)
{
    QFile file(QStringLiteral(":/misc/res/LCID.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("LCID")).toObject();
    return table.value(QString::number(languageId)).toString();
}
