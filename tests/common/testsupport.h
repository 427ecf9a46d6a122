#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>

#include <csignal>
#include <sys/resource.h>

class QTemporaryDir;

namespace ScribantTest {

// Call in init() (and initTestCase()) of every test class: a connect or an
// auto-connect that finds no signal fails the test instead of only warning,
// so a changed signature can never silently disconnect a handler.
void failOnConnectionWarnings();

// Points the data folder (XDG config home), HOME and the standard paths at
// dir, so that a test never reads or writes the real home folder.
void sandboxHome(const QTemporaryDir& dir);
// sandboxHome, and the run of a main window around it: the current folder
// (where the legacy settings file is looked for) is dir/cwd and the locale
// is US English. False when the folder cannot be made or entered.
bool sandboxMainWindowRun(const QTemporaryDir& dir);

// A file's bytes, or "<missing>" when it cannot be read (so a comparison
// shows why it failed).
QByteArray readAll(const QString& path);
// Writes bytes as the whole file; false when that fails.
bool writeBytes(const QString& path, const QByteArray& bytes);
// Makes path a sparse file of size bytes, all zero: the size is there, the
// disk space is not.
bool makeSparseFile(const QString& path, qint64 size);
// Puts at path something a bounded read of a regular file must refuse:
// kind "fifo" a FIFO (an open of it would wait), "zero" a link to /dev/zero
// (a read would never end), "large" a sparse file one byte above limit.
// False when it cannot be made or kind is none of these.
bool makeRefusedFile(const QString& path, const QString& kind, qint64 limit);

// Puts at path something a write must never replace, all of it inside the
// folder of path (never a system device): kind "fifo" a FIFO, "folder" a
// folder, "link to fifo" and "link to folder" a link to such a thing made
// beside it as path + ".target". False when it cannot be made or kind is none
// of these.
bool makeSpecialTarget(const QString& path, const QString& kind);
// A "kind" column of a data table, with a row for each kind above.
void addSpecialTargetRows();
// What path is, to compare before and after: "missing", "file", "fifo",
// "folder" or "other", with "link to " in front for a link (followed once
// more for its target).
QString kindOf(const QString& path);

// Points XDG_RUNTIME_DIR, TMPDIR and XDG_CACHE_HOME into dir so that none
// of the lock folders can serve: the runtime folder is missing, the temp
// folder's "scribant-locks-<uid>" is a file, and so is the cache folder. The
// caller puts the variables back. False when the files cannot be made.
struct SBlockedLockFolders
{
    QString runtime; // the missing runtime folder
    QString shared;  // the file in the temp folder's place
};
bool blockEveryLockFolder(const QTemporaryDir& dir, SBlockedLockFolders* blocked);

// A settings file of about 240 KB: one entry in each of the three lists
// ("hl" -> "Hello", "teh" -> "the", "ch" -> "Chair:") beside a key of
// another product, on line 4, that holds 120 arrays nested 1,000 deep.
// Written in the settings file's layout, which indents every level by twice
// its depth, it would take hundreds of megabytes.
QByteArray deeplyNestedSettingsFile();

// Limits the size of the files this process may write, so that writes fail
// as on a full disk (CI runs as root, so permissions cannot make them fail).
// SIGXFSZ is ignored meanwhile, so that a write past the limit fails instead
// of ending the program. Lifted by Lift() or on destruction.
class CFullDisk
{
public:
    explicit CFullDisk(rlim_t bytes);
    ~CFullDisk() { Lift(); }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

    // Whether the limit was set.
    bool IsSet() const { return m_active; }
    void Lift();

private:
    bool m_active = false;
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

// Sets an environment variable (such as TMPDIR) for its lifetime and puts
// the old value, or its absence, back on destruction.
class CTemporaryVariable
{
public:
    CTemporaryVariable(const char* name, const QByteArray& value);
    ~CTemporaryVariable();
    CTemporaryVariable(const CTemporaryVariable&) = delete;
    CTemporaryVariable& operator=(const CTemporaryVariable&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// The named child of parent; a missing one ends the test program at once,
// because every later step would only fail on a null pointer.
template <typename T>
T* child(const QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

template <typename T>
T* child(const QObject* parent, const QString& name)
{
    return child<T>(parent, qPrintable(name));
}

// Call before the application is made: the offscreen platform then shows
// these screens (name and geometry, 96 dpi), described in a file inside dir.
// Each screen has the device pixel ratio at its index in scales (1 where
// there is none): a 960 x 540 screen at 2 is a 1920 x 1080 screen scaled by
// 2. False when that file cannot be written.
bool useOffscreenScreens(const QTemporaryDir& dir, const QList<QPair<QString, QRect>>& screens,
                         const QList<qreal>& scales = {});

} // namespace ScribantTest
