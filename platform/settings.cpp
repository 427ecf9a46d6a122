#include "platform/settings.h"

#include <QCoreApplication>
#include <QFileInfo>

CSettings::CSettings(const QString& fileName)
    : QSettings(fileName, QSettings::IniFormat)
{
}

CSettings::CSettings()
    : QSettings(QFileInfo(QCoreApplication::applicationFilePath()).baseName() + QStringLiteral(".ini"),
                QSettings::IniFormat)
{
}

bool CSettings::WriteFile()
{
    // A fresh object on the same file shares this one's pending values (the
    // toolkit keeps one state per file and process), and its status starts
    // clean, so it tells this attempt's result alone.
    QSettings attempt(fileName(), QSettings::IniFormat);
    attempt.sync();
    return attempt.status() != QSettings::AccessError;
}
