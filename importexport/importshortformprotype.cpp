#include "importexport/importshortformprotype.h"

#include "importexport/windows1252.h"
#include "platform/registry.h"

#include <QDir>
#include <QtEndian>

#include <algorithm>

namespace {

const QString kCommandKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\ProType.Document\\shell\\open\\command");
const QString kUsers = QStringLiteral("Users");
const QString kStandard = QStringLiteral("Standard");
const QString kWordlist = QStringLiteral("wordlist.dat");

// ProType's fixed names may be written in another case on a case-sensitive
// file system: the exact name wins, else the first entry in code-unit order
// that matches it without regard to case.
QString ChildPath(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return dir.filePath(name);
}

QStringList SubfolderNames(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

bool CImportShortformProtype::IsInstalled() const
{
    return !GetInstallFolder().isEmpty();
}

QStringList CImportShortformProtype::GetUsers() const
{
    const QString users = UsersFolder();
    return users.isEmpty() ? QStringList() : SubfolderNames(users);
}

QStringList CImportShortformProtype::GetLists(const QString& user) const
{
    const QString users = UsersFolder();
    if (users.isEmpty() || !IsPlainName(user))
        return {};
    QStringList lists = SubfolderNames(QDir(users).filePath(user));
    const auto standard = std::find_if(lists.begin(), lists.end(), [](const QString& name) {
        return name.compare(kStandard, Qt::CaseInsensitive) == 0;
    });
    if (standard != lists.end())
        lists.erase(standard);
    lists.removeIf([&](const QString& list) {
        CShortforms probe;
        return !Import(&probe, user, list);
    });
    return lists;
}

bool CImportShortformProtype::Import(CShortforms* out, const QString& user, const QString& list) const
{
    // Not installed, or an unsafe name: the empty path names no file.
    QString path;
    const QString users = UsersFolder();
    if (!users.isEmpty() && IsPlainName(user) && IsPlainName(list))
        path = ChildPath(QDir(QDir(users).filePath(user)).filePath(list), kWordlist);
    return ImportFile(path, out, ParseWordlist);
}

QString CImportShortformProtype::GetInstallFolder() const
{
    QString command;
    if (!CRegistry::ReadString(kCommandKey, QString(), &command))
        return QString();
    return InstallFolderFromCommand(command);
}

QString CImportShortformProtype::InstallFolderFromCommand(const QString& command)
{
    const qsizetype program = command.indexOf(QLatin1String("\\protype.exe"), 0, Qt::CaseInsensitive);
    QString folder = program < 0 ? command : command.left(program);
    folder.remove(QLatin1Char('"'));
    // A blank value would name the root folder.
    if (folder.trimmed().isEmpty())
        return QString();
    return folder + QLatin1Char('\\');
}

bool CImportShortformProtype::ParseWordlist(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged,
                                            DuplicateEntries* duplicates)
{
    if (!out || bytes.size() < 2)
        return false;
    CEntrySink sink(out, damaged, duplicates, bytes);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    const quint16 count = qFromLittleEndian<quint16>(data);
    qsizetype pos = 2;
    // Each field is checked against the bytes left before it is read; the
    // first one that does not fit ends the list.
    for (quint32 entry = 0; entry < count; ++entry) {
        if (pos >= size)
            break;
        const qsizetype abbreviationLength = data[pos++];
        if (abbreviationLength > size - pos)
            break;
        const QByteArrayView abbreviation(data + pos, abbreviationLength);
        pos += abbreviationLength;
        if (pos >= size)
            break;
        qsizetype longFormLength = data[pos++];
        if (longFormLength == 255) {
            // 255 escapes a 16-bit length, for long forms of 255 bytes or more.
            if (size - pos < 2)
                break;
            longFormLength = qFromLittleEndian<quint16>(data + pos);
            pos += 2;
        }
        if (longFormLength > size - pos)
            break;
        const QByteArrayView longForm(data + pos, longFormLength);
        pos += longFormLength;
        const std::optional<QString> abbreviationText = DecodeWindows1252(abbreviation);
        const std::optional<QString> longFormText = DecodeWindows1252(longForm);
        if (!abbreviationText || !longFormText)
            return false;
        sink.Insert(0, *abbreviationText, *longFormText);
    }
    return true;
}

QString CImportShortformProtype::UsersFolder() const
{
    // The registry holds a Windows path; its backslashes separate folders.
    // A path that is not absolute here (one with a drive letter) names no
    // folder of this system and must not be read relative to the current one.
    QString folder = GetInstallFolder();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir::isAbsolutePath(folder))
        return QString();
    return ChildPath(folder, kUsers);
}
