#pragma once

#include "importexport/importshortformfile.h"

// Reads Microsoft Word auto-correction lists (".acl", UTF-16LE), found in the
// Office folder of the Windows user or chosen by the user, and names their
// languages from the compiled-in table of Windows language identifiers.
class CImportShortformMsWord : public CImportShortformFile
{
public:
    // Word counts as installed when the registry has its application key
    // with the subkey "shell" or "TaskbarExceptionsIcons".
    bool IsInstalled() const override;
    // One name: UserName().
    QStringList GetUsers() const override;
    // Absolute paths of the visible files "*.acl" (any case) in the user's
    // Office folder, in code-unit order of their names; none for a user name
    // that is not a plain path component.
    QStringList GetLists(const QString& user) const override;
    // Reads the stored file; user and list are not used.
    bool Import(CShortforms* out, const QString& user, const QString& list) const override;

    // The Windows user: the environment variable "USERNAME", empty when unset.
    static QString UserName();

    // The parse of a whole ".acl" file. False for a null map or fewer than 20
    // bytes; otherwise true, with every complete pair inserted, except a pair
    // with an unpaired surrogate or without an abbreviation: that one is left
    // out and, when damaged is given, appended to it. Abbreviations that
    // stand more than once are appended to duplicates when given.
    static bool ParseAcl(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged = nullptr,
                         DuplicateEntries* duplicates = nullptr);

    // The language of a file named "MSO<identifier>.acl" (any case), or empty.
    static QString LanguageOfFile(const QString& path);
    // The English name of a Windows language identifier, or empty.
    static QString LanguageName(int languageId);
};
