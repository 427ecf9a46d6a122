#pragma once

// Include in ONE source file of a test program: it replaces the system's
// fsync() and renameat() for the code linked into that program (its calls
// bind to these definitions), so a test can see what a write puts on the
// disk, and when, and can cut a save off before its rename as a kill would.
// Outside recording and cutting off, both do exactly what the system does.

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ScribantTest {

// One fsync(): the path of what was synced and, for a folder, the names in
// it at that moment (so a test sees whether a file was already there).
struct SSyncRecord
{
    QString path;
    bool folder = false;
    QStringList entries;
};

// Every fsync() while recording is on, in order.
inline QList<SSyncRecord>& syncRecords()
{
    static QList<SSyncRecord> records;
    return records;
}

inline bool& recordingSyncs()
{
    static bool on = false;
    return on;
}

// While on, renameat() renames nothing and reports success: a save stops
// after its last write, as if the program were killed just before the
// rename, and its temporary file stays.
inline bool& cuttingOffRenames()
{
    static bool on = false;
    return on;
}

// Records for as long as it lives, from an empty list.
class CSyncRecording
{
public:
    CSyncRecording()
    {
        syncRecords().clear();
        recordingSyncs() = true;
    }
    ~CSyncRecording() { recordingSyncs() = false; }
    CSyncRecording(const CSyncRecording&) = delete;
    CSyncRecording& operator=(const CSyncRecording&) = delete;
};

} // namespace ScribantTest

extern "C" int fsync(int fd)
{
    if (ScribantTest::recordingSyncs()) {
        ScribantTest::SSyncRecord record;
        char target[4096];
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t length = ::readlink(link.constData(), target, sizeof target);
        record.path = length < 0 ? QStringLiteral("<unknown>") : QFile::decodeName(QByteArray(target, int(length)));
        struct stat status {};
        record.folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
        if (record.folder) {
            record.entries = QDir(record.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                             | QDir::System,
                                                         QDir::Name);
        }
        ScribantTest::syncRecords().append(record);
    }
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int renameat(int oldFolder, const char* oldName, int newFolder, const char* newName) noexcept
{
    if (ScribantTest::cuttingOffRenames())
        return 0;
    return int(::syscall(SYS_renameat2, oldFolder, oldName, newFolder, newName, 0));
}
