#pragma once

#include "platform/settings.h"
#include "tests/support/versionfile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What the update page tests share: an INI file in a temporary folder that
// already knows the current version, a loopback server for the version file
// and a fixed "now".
namespace ScribantTest {

struct UpdateFixture
{
    QTemporaryDir dir;
    std::unique_ptr<CSettings> settings;
    std::unique_ptr<LoopbackHttpServer> server;
    QDateTime now = QDateTime(QDate(2030, 3, 10), QTime(9, 30));

    // A fresh INI that knows the current version, and a listening server.
    bool Reset()
    {
        settings.reset();
        server = std::make_unique<LoopbackHttpServer>();
        if (!dir.isValid() || !server->Listen())
            return false;
        QFile::remove(dir.filePath(QLatin1String(kIniFileName)));
        settings = std::make_unique<CSettings>(dir.filePath(QLatin1String(kIniFileName)));
        Set("currentversion", QStringLiteral("2.2.3.215"));
        return true;
    }
    QString Url() const { return server->Url(kVersionPath); }
    QVariant Ini(const char* key) const { return settings->value(QLatin1String("VERSIONCHECKER/") + QLatin1String(key)); }
    void Set(const char* key, const QVariant& value)
    {
        settings->setValue(QLatin1String("VERSIONCHECKER/") + QLatin1String(key), value);
    }
};

} // namespace ScribantTest
