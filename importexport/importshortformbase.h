#pragma once

#include "presets/shortforms.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// An entry that a reader left out: its bytes are not valid text in the
// list's encoding (a NUL character counts as such), or it has no abbreviation.
struct SDamagedEntry
{
    // The line of its abbreviation in the file, from 1; 0 in a list without lines.
    qsizetype line = 0;
    // As far as it could be decoded: U+FFFD in place of each invalid part;
    // empty for an entry without an abbreviation.
    QString abbreviation;
};
using DamagedEntries = QList<SDamagedEntry>;

// An abbreviation that stood more than once in one file: the later entry
// replaced the earlier one, so the text kept is the last one of the file.
struct SDuplicateEntry
{
    // The line of the entry kept, from 1; 0 in a list without lines.
    qsizetype line = 0;
    QString abbreviation;
    QString keptLongForm;
};
using DuplicateEntries = QList<SDuplicateEntry>;

// The one interface of the readers of other products' abbreviation lists. The
// import wizard asks a reader whether its product is installed, which users
// and lists it has, and has a list read into a CShortforms map.
//
// Every Import follows one output rule: each entry read is inserted into the
// caller's map (never cleared first), so an abbreviation already there, or
// read earlier from the same file, takes the later long form; an abbreviation
// that the file holds more than once is named in GetDuplicateEntries. What is
// read is what can be typed: an abbreviation goes through
// AbbreviationFromInput as a typed one does (so it loses the blanks at its
// ends); long forms are inserted exactly as decoded. A damaged file
// keeps its complete entries. An entry whose bytes are not valid text (a NUL
// character among them) is never inserted: it is left out and named in
// GetDamagedEntries, for the caller to tell the user; so is an entry without
// an abbreviation, which could never expand.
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
    // The entries that the last Import left out (bytes that are not valid
    // text, no abbreviation), in file order; everything else of the file was read.
    const DamagedEntries& GetDamagedEntries() const { return m_damaged; }
    // The abbreviations that the last Import's file held more than once, in
    // the order in which they first stood twice.
    const DuplicateEntries& GetDuplicateEntries() const { return m_duplicates; }

protected:
    // A whole file's parse: false when the bytes cannot be a list at all.
    // Entries left out as damaged are appended to damaged, abbreviations
    // standing more than once to duplicates (either may be null).
    using Parser = bool (*)(const QByteArray& bytes, CShortforms* out, DamagedEntries* damaged,
                            DuplicateEntries* duplicates);

    // Where a parse puts what it read: every entry goes through Insert or
    // LeaveOut, which keep the output rule above. One sink per parse.
    class CEntrySink
    {
    public:
        // out must not be null; damaged and duplicates may be. bytes are the
        // whole file: without a zero byte its text cannot hold a NUL in any
        // encoding read, and the entries need no look for one.
        CEntrySink(CShortforms* out, DamagedEntries* damaged, DuplicateEntries* duplicates, const QByteArray& bytes);
        // Inserts the entry under AbbreviationFromInput(abbreviation), or
        // leaves it out as damaged when that is empty or either text holds a
        // NUL character. line is the abbreviation's, from 1 (0 without lines).
        void Insert(qsizetype line, const QString& abbreviation, const QString& longForm);
        // Leaves out an entry whose bytes are not valid text.
        void LeaveOut(qsizetype line, const QString& abbreviation);

    private:
        CShortforms* m_out;
        DamagedEntries* m_damaged;
        DuplicateEntries* m_duplicates;
        bool m_mayHoldNul;
        // The caller's entries, to tell an abbreviation that the file repeats
        // from one that it replaces: a copy that shares out's data until out
        // first changes, and nothing at all when out was empty.
        const CShortforms m_callers;
        // The caller's abbreviations that the file has already replaced.
        QSet<QString> m_replacedCallers;
        // Where each repeated abbreviation stands in duplicates.
        QHash<QString, qsizetype> m_duplicateIndex;
    };

    // Reads the file at path raw (no line-end translation, which would delete
    // every 0x0D byte of a binary or UTF-16 file) and parses it into out.
    // Only a regular file of at most 64 MB is read; an empty path names no
    // file. Each Import of a reader that reads files runs this exactly once,
    // so GetReadError, GetDamagedEntries and GetDuplicateEntries always
    // belong to the last Import.
    bool ImportFile(const QString& path, CShortforms* out, Parser parse) const;

    // Whether a name from outside (an environment variable, a folder listing
    // handed back by the wizard) may become one path component: not empty,
    // not "." or "..", without "/" and "\".
    static bool IsPlainName(const QString& name);

private:
    mutable QString m_readError;
    mutable DamagedEntries m_damaged;
    mutable DuplicateEntries m_duplicates;
};
