#pragma once

#include "platform/settings.h"
#include "tests/support/loopbackhttpserver.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What the update page tests share: an INI file in a temporary folder that
// already knows the current version, a loopback server for the version file
// and a fixed "now".
namespace ScribantTest {

inline const QByteArray kVersionPath = "/downloads/sw/versioninfo/Scribant.json";

inline QByteArray VersionFile(int revision, const QByteArray& whatsNew = QByteArray())
{
    QByteArray file = "{\"win\": {\"major\": 2, \"minor\": 2, \"revision\": " + QByteArray::number(revision)
                      + ", \"build\": 215}";
    if (!whatsNew.isEmpty())
        file += ", \"zwhatsnew\": " + whatsNew;
    return file + "}";
}

inline HttpAnswer VersionAnswer(int revision, const QByteArray& whatsNew = QByteArray())
{
    HttpAnswer answer;
    answer.body = VersionFile(revision, whatsNew);
    return answer;
}

inline QString RefusedUrl()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::ClosedPort()) + QString::fromUtf8(kVersionPath);
}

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
