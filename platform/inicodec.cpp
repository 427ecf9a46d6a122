#include "platform/inicodec.h"

#include "platform/regularfileread.h"
#include "platform/writeall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>
#include <cerrno>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The toolkit keeps what it read from a path for the rest of the process and
// reads the path again only when the file's size or modification time
// differ. The file below is always reached as /proc/self/fd/<number>, the
// number comes back, and the kernel's clock is coarse, so a second decoding
// of as many bytes would get the first one's values: each decoding gets a
// modification time of its own (seconds counted from the epoch), which no
// earlier file of that path had.
bool GiveOwnTime(int descriptor)
{
    static std::atomic<long> decodings {0};
    const timespec times[2] = {{0, UTIME_OMIT}, {++decodings, 0}};
    return ::futimens(descriptor, times) == 0;
}

QString FolderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

bool DecodeIni(const QByteArray& bytes, QVariantMap* values, QString* error)
{
    values->clear();
    if (bytes.isEmpty())
        return true;
    const int descriptor = ::memfd_create("scribant-ini", MFD_CLOEXEC);
    if (descriptor < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    bool ok = false;
    {
        QFile file;
        ok = file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
             && WriteAll(file, bytes, error);
        if (!file.isOpen())
            *error = file.errorString();
    }
    if (ok && !GiveOwnTime(descriptor)) {
        *error = qt_error_string(errno);
        ok = false;
    }
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(descriptor);
    // Without /proc the toolkit would see no file and quietly give no values.
    if (ok && QFileInfo(path).size() != bytes.size()) {
        *error = QCoreApplication::translate("QObject", "It cannot be handed to the INI reader (is /proc mounted?)");
        ok = false;
    }
    if (ok)
        *values = AllSettingsValues(QSettings(path, QSettings::IniFormat));
    ::close(descriptor);
    return ok;
}

bool EncodeIni(const QVariantMap& values, const QString& workingFile, qint64 maxBytes, QByteArray* bytes,
               QString* error)
{
    bytes->clear();
    RemoveIniWorkingFiles(workingFile);
    {
        // Made here rather than by the toolkit, which would only say that it
        // failed, not why.
        QFile file(workingFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *error = QCoreApplication::translate("QObject", "No working copy can be made in the folder \"%1\" (%2)")
                         .arg(FolderOf(workingFile), file.errorString());
            return false;
        }
    }
    bool written = false;
    {
        QSettings writer(workingFile, QSettings::IniFormat);
        // Drops whatever the toolkit may still keep from an earlier working
        // file of the same name.
        writer.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            writer.setValue(it.key(), it.value());
        writer.sync();
        written = writer.status() == QSettings::NoError;
    }
    bool ok = false;
    if (!written) {
        *error = QCoreApplication::translate("QObject",
                                             "Its working copy in the folder \"%1\" could not be written (is the disk "
                                             "full?)")
                     .arg(FolderOf(workingFile));
    } else {
        // Bounded like the read at start: what would not be read then is not written now.
        ok = ReadRegularFile(workingFile, maxBytes, bytes, error) == ERegularFileRead::Read;
    }
    RemoveIniWorkingFiles(workingFile);
    return ok;
}

QVariantMap AllSettingsValues(const QSettings& settings)
{
    QVariantMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

void RemoveIniWorkingFiles(const QString& workingFile)
{
    const QFileInfo info(workingFile);
    const QString name = info.fileName();
    const QString prefix = name + QLatin1Char('.');
    const QDir folder(info.absolutePath());
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry != name && !entry.startsWith(prefix))
            continue;
        // unlink() removes a link itself, never what it names, and refuses a folder.
        ::unlink(QFile::encodeName(folder.filePath(entry)).constData());
    }
}
