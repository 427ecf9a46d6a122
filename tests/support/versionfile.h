#pragma once

#include "tests/support/loopbackhttpserver.h"

#include <QByteArray>
#include <QString>

// The version file the update check downloads, as the tests serve it from a
// loopback server: version 2.2.<revision>, build 215, with an optional
// "what's new" value (raw JSON).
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

// The version file's path on a port where nothing listens.
inline QString RefusedUrl()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::ClosedPort()) + QString::fromUtf8(kVersionPath);
}

} // namespace ScribantTest
