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
