#pragma once

#include "presets/shortforms.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one interface of the readers of other products' abbreviation lists. The
// import wizard asks a reader whether its product is installed, which users
// and lists it has, and has a list read into a CShortforms map.
//
// Every Import follows one output rule: each entry read is inserted into the
// caller's map (never cleared first), so an abbreviation already there, or
// read earlier from the same file, takes the later long form. Strings are
// inserted exactly as decoded. A damaged file keeps its complete entries.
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

protected:
    // A whole file's parse: false when the bytes cannot be a list at all.
    using Parser = bool (*)(const QByteArray& bytes, CShortforms* out);

    // Reads the file at path raw (no line-end translation, which would delete
    // every 0x0D byte of a binary or UTF-16 file) and parses it into out.
    // Only a regular file of at most 64 MB is read; an empty path names no
    // file. Each Import of a reader that reads files runs this exactly once,
    // so GetReadError always belongs to the last Import.
    bool ImportFile(const QString& path, CShortforms* out, Parser parse) const;

    // Whether a name from outside (an environment variable, a folder listing
    // handed back by the wizard) may become one path component: not empty,
    // not "." or "..", without "/" and "\".
    static bool IsPlainName(const QString& name);

private:
    mutable QString m_readError;
};
