#pragma once

#include "presets/shortforms.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// An entry that a reader left out because its bytes are not valid text in
// the list's encoding.
struct SDamagedEntry
{
    // The line of its abbreviation in the file, from 1; 0 in a list without lines.
    qsizetype line = 0;
    // As far as it could be decoded: U+FFFD in place of each invalid part.
    QString abbreviation;
};
using DamagedEntries = QList<SDamagedEntry>;

// The one interface of the readers of other products' abbreviation lists. The
// import wizard asks a reader whether its product is installed, which users
// and lists it has, and has a list read into a CShortforms map.
//
// Every Import follows one output rule: each entry read is inserted into the
// caller's map (never cleared first), so an abbreviation already there, or
// read earlier from the same file, takes the later long form. Strings are
// inserted exactly as decoded. A damaged file keeps its complete entries. An
// entry whose bytes are not valid text is never inserted: it is left out and
// named in GetDamagedEntries, for the caller to tell the user; so is an entry
// without an abbreviation, which could never expand.
// Readers only read: they never change another product's files or settings.
class CImportShortformBase
{
public:
    CImportShortformBase() = default;
    virtual ~CImportShortformBase();
    CImportShortformBase(const CImportShortformBase&) = delete;
    CImportShortformBase& operator=(const CImportShortformBase&) = delete;

    virtual bool IsInstalled() const;
    virtual QStringList GetUsers() const;
    virtual QStringList GetLists(const QString& user) const;
    // False when out is null or the list cannot be read.
    virtual bool Import(CShortforms* out, const QString& user, const QString& list) const;

    // Why the last Import could not read its file, for the user (translated);
    // empty when the file was read, or when its content was the problem.
    const QString& GetReadError() const { return m_readError; }
    // The entries that the last Import left out because their bytes are not
    // valid text, in file order; everything else of the file was read.
    const DamagedEntries& GetDamagedEntries() const { return m_damaged; }

protected:
    // A whole file's parse: false when the bytes cannot be a list at all.
    // Entries left out as damaged are appended to damaged.
    using Parser = bool (*)(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged);

    // Reads the file at path raw (no line-end translation, which would delete
    // every 0x0D byte of a binary or UTF-16 file) and parses it into out.
    // Only a regular file of at most 64 MB is read; an empty path names no
    // file. Each Import of a reader that reads files runs this exactly once,
    // so GetReadError and GetDamagedEntries always belong to the last Import.
    bool ImportFile(const QString& path, CShortforms* out, Parser parse) const;

    // Inserts one entry that a parse read into out, or, when its abbreviation
    // is empty or white space alone, leaves it out and appends it to damaged
    // (when given) without abbreviation, under its line (from 1; 0 in a list
    // without lines).
    static void InsertEntry(CShortforms* out, DamagedEntries* damaged, qsizetype line, const QString& abbreviation,
                            const QString& longForm);

    // Whether a name from outside (an environment variable, a folder listing
    // handed back by the wizard) may become one path component: not empty,
    // not "." or "..", without "/" and "\".
    static bool IsPlainName(const QString& name);

private:
    mutable QString m_readError;
    mutable DamagedEntries m_damaged;
};
