#include "platform/settings.h"

#include "platform/atomicfilewrite.h"
#include "platform/regularfileread.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Without a temporary folder the toolkit still needs a path. One below the
// running program, which is a file, can neither be read nor created, so the
// toolkit then touches no file at all and every write fails.
QString PathThatHoldsNothing()
{
    return QStringLiteral("/proc/self/exe/") + QLatin1String(kIniFileName);
}

QByteArray ReadWorkingCopy(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

CSettings::CWorkingCopy CSettings::MakeWorkingCopy(const QString& filePath)
{
    CWorkingCopy copy;
    QString reason;
    copy.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/scribant-ini-XXXXXX"));
    if (copy.folder->isValid()) {
        copy.path = copy.folder->filePath(QLatin1String(kIniFileName));
        if (!QFileInfo::exists(filePath))
            return copy;
        if (ReadRegularFile(filePath, kMaxIniFileBytes, &copy.fileBytes, &reason) == ERegularFileRead::Read
            && WriteFileAtomically(copy.path, copy.fileBytes, &reason))
            return copy;
        copy.fileBytes.clear();
    } else {
        copy.path = PathThatHoldsNothing();
        reason = QCoreApplication::translate("QObject", "No temporary folder can be created (%1)")
                     .arg(copy.folder->errorString());
    }
    copy.readProblem = QCoreApplication::translate("QObject", "The file \"%1\" was not read: %2")
                           .arg(QDir::toNativeSeparators(filePath), reason);
    return copy;
}

CSettings::CSettings(const QString& fileName)
    : CSettings(QFileInfo(fileName).absoluteFilePath(), MakeWorkingCopy(fileName))
{
}

CSettings::CSettings()
    : CSettings(QFileInfo(QCoreApplication::applicationFilePath()).baseName() + QStringLiteral(".ini"))
{
}

CSettings::CSettings(const QString& filePath, CWorkingCopy copy)
    : QSettings(copy.path, QSettings::IniFormat)
    , m_filePath(filePath)
    , m_workingCopyPath(copy.path)
    , m_workingFolder(std::move(copy.folder))
    , m_fileBytes(std::move(copy.fileBytes))
    , m_readProblem(std::move(copy.readProblem))
{
}

CSettings::~CSettings()
{
    WriteFileOrLog();
    // Nothing is pending now, so the toolkit writes nothing more while the
    // working copy goes away.
    sync();
}

bool CSettings::event(QEvent* event)
{
    const bool handled = QSettings::event(event);
    if (event->type() == QEvent::UpdateRequest)
        WriteFileOrLog();
    return handled;
}

void CSettings::WriteFileOrLog()
{
    if (!WriteFile())
        qWarning("Window state not saved: %s: %s", qUtf8Printable(QDir::toNativeSeparators(m_filePath)),
                 qUtf8Printable(m_writeError));
}

bool CSettings::WriteFile()
{
    m_writeError.clear();
    // A fresh object on the working copy shares this one's pending values (the
    // toolkit keeps one state per file and process), and its status starts
    // clean, so it tells this attempt's result alone.
    {
        QSettings attempt(m_workingCopyPath, QSettings::IniFormat);
        attempt.sync();
        if (attempt.status() == QSettings::AccessError) {
            m_writeError = QCoreApplication::translate("QObject",
                                                      "Its temporary copy could not be written (is the disk full?)");
            return false;
        }
    }
    const QByteArray bytes = ReadWorkingCopy(m_workingCopyPath);
    if (bytes == m_fileBytes)
        return true;
    if (!m_readProblem.isEmpty() && QFileInfo::exists(m_filePath)) {
        m_writeError = QCoreApplication::translate("QObject", "It was not read at start, so it was not written over");
        return false;
    }
    if (!WriteFileAtomically(m_filePath, bytes, &m_writeError))
        return false;
    m_fileBytes = bytes;
    return true;
}
