/*
 * Detects Jaff through a registry key, names the Windows user as the Word reader does, and returns
 * a fixed install folder.
 */
#include "importexport/importshortformjaff.h"

#include "importexport/importshortformmsword.h"
#include "platform/registry.h"

namespace {

const QString kInstallFolder = QStringLiteral("C:\\Program Files\\Jaff\\");

} // namespace

bool CImportShortformJaff::IsInstalled() const
{
    // Installed only when the key's child keys include "shell".
    return CRegistry::ChildKeys(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Applications\\Jaff.exe"))
        .contains(QLatin1String("shell"));
}

QStringList CImportShortformJaff::GetUsers() const
{
    return {CImportShortformMsWord::UserName()};
}

QString CImportShortformJaff::GetInstallFolder() const
{
    return kInstallFolder;
}
