#pragma once

#include "importexport/importshortformbase.h"

// Reads ProType word lists: one "wordlist.dat" per list folder, in a folder
// per user below "Users" in the ProType folder, which the registry names.
// Keeps no state: every call looks the folder up again.
class CImportShortformProtype : public CImportShortformBase
{
public:
    bool IsInstalled() const override;
    // The user folders, in UTF-16 code-unit order, without hidden ones.
    QStringList GetUsers() const override;
    // The user's list folders that hold a readable word list, in code-unit
    // order, without the "Standard" list (imported on its own by name).
    QStringList GetLists(const QString& user) const override;
    // Reads the user's list; false for an unsafe user or list name, a file
    // that cannot be read or one of fewer than 2 bytes.
    bool Import(CShortforms* out, const QString& user, const QString& list) const override;

    // The ProType folder as Windows writes it, with a trailing backslash, or
    // empty when ProType is not installed.
    QString GetInstallFolder() const;

    // The folder part of the command that opens ProType documents: the text
    // before "\protype.exe" (any case), without double quotation marks, with
    // "\" appended; empty when that is blank.
    static QString InstallFolderFromCommand(const QString& command);

    // The parse of a whole "wordlist.dat". False for a null map, fewer than 2
    // bytes or a string that could not be decoded; otherwise true, with every
    // complete entry inserted. Windows-1252 gives every byte a character, so
    // only an entry without an abbreviation or with a zero byte (a NUL) is
    // ever left out as damaged.
    static bool ParseWordlist(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged = nullptr,
                              DuplicateEntries* duplicates = nullptr);

private:
    // The local path of the "Users" folder, or empty when not installed.
    QString UsersFolder() const;
};
