#include "platform/appdatadir.h"

QString AppDataFolder()
{
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return QString();
    return QDir(home).filePath(QStringLiteral(".config"));
}

QDir GetAppDataDir(const QString& subFolder)
{
    QDir dir;
    const QString appData = AppDataFolder();
    if (!appData.isEmpty())
        dir.setPath(appData);
    if (!dir.exists(subFolder))
        dir.mkpath(subFolder);
    dir.cd(subFolder);
    return dir;
}
