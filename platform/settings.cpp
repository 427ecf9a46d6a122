#include "platform/settings.h"

#include "platform/atomicfilewrite.h"
#include "platform/inicodec.h"
#include "platform/regularfileread.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include <atomic>

namespace {

// The path the toolkit's part of an object works on: below a device, so it
// can neither be read nor created, and the toolkit touches no file at all.
// One path per object, since the toolkit shares one state among all objects
// of a path in a process.
QString PathThatHoldsNothing()
{
    static std::atomic<int> objects {0};
    return QStringLiteral("/dev/null/scribant-settings-%1/").arg(++objects) + QLatin1String(kIniFileName);
}

} // namespace

QString CSettings::WorkingCopyPath(const QString& filePath)
{
    const QFileInfo file(filePath);
    return QDir(file.absolutePath()).filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".working"));
}

CSettings::CSettings(const QString& fileName)
    : QSettings(PathThatHoldsNothing(), QSettings::IniFormat)
    , m_filePath(fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath())
    , m_workingCopyPath(m_filePath.isEmpty() ? QString() : WorkingCopyPath(m_filePath))
{
    if (m_filePath.isEmpty())
        return;
    // Only one program uses a data folder at a time, so what is there now
    // was left by a session that was killed while it wrote.
    RemoveIniWorkingFiles(m_workingCopyPath);
    ReadFile();
}

CSettings::CSettings()
    : CSettings(QFileInfo(QCoreApplication::applicationFilePath()).baseName() + QStringLiteral(".ini"))
{
}

CSettings::~CSettings()
{
    WriteFileOrLog();
}

void CSettings::ReadFile()
{
    if (!QFileInfo::exists(m_filePath))
        return;
    QByteArray bytes;
    QVariantMap values;
    QString reason;
    if (ReadRegularFile(m_filePath, kMaxIniFileBytes, &bytes, &reason) != ERegularFileRead::Read
        || !DecodeIni(bytes, &values, &reason)) {
        m_readProblem = QCoreApplication::translate("QObject", "The file \"%1\" was not read: %2")
                            .arg(QDir::toNativeSeparators(m_filePath), reason);
        return;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setValue(it.key(), it.value());
    m_fileValues = Values();
}

QVariantMap CSettings::Values() const
{
    // A fresh object on the same path shares this one's values and stands in no group.
    return AllSettingsValues(QSettings(QSettings::fileName(), QSettings::IniFormat));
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
    if (m_filePath.isEmpty())
        return true;
    const QVariantMap values = Values();
    if (values == m_fileValues)
        return true;
    if (!m_readProblem.isEmpty() && QFileInfo::exists(m_filePath)) {
        m_writeError = QCoreApplication::translate("QObject", "It was not read at start, so it was not written over");
        return false;
    }
    QByteArray bytes;
    if (!EncodeIni(values, m_workingCopyPath, kMaxIniFileBytes, &bytes, &m_writeError)
        || !WriteFileAtomically(m_filePath, bytes, &m_writeError))
        return false;
    m_fileValues = values;
    return true;
}
