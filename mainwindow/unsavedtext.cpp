#include "mainwindow/unsavedtext.h"

#include "platform/writeall.h"

#include <QFile>

namespace {

// Names tried for one time stamp. A session ends once, so even a script that
// ends many copies within one second stays far below this.
constexpr int kMaxNameAttempts = 100;

} // namespace

QString WriteUnsavedText(const QDir& folder, const QString& text, const QDateTime& now, QString* error)
{
    const QString stem = QStringLiteral("Scribant-unsaved-") + now.toString(QStringLiteral("yyyyMMddhhmmss"));
    const QByteArray bytes = text.toUtf8();
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const QString name =
            stem + (attempt ? QStringLiteral("-%1").arg(attempt) : QString()) + QStringLiteral(".txt");
        const QString path = folder.filePath(name);
        QFile file(path);
        // NewOnly: the name is taken atomically, so no existing file is ever
        // opened for writing. Unbuffered: every failure shows at its write
        // with its reason, none is left for the close.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (file.exists())
                continue;
            *error = file.errorString();
            return QString();
        }
        QString reason;
        bool written = WriteAll(file, bytes, &reason);
        file.close();
        if (written && file.error() != QFileDevice::NoError) {
            reason = file.errorString();
            written = false;
        }
        if (written)
            return path;
        *error = reason;
        // By name: the file is ours, made by the open above, whatever its close said.
        QFile::remove(path);
        return QString();
    }
    *error = QStringLiteral("every name for %1 is taken").arg(folder.filePath(stem + QStringLiteral(".txt")));
    return QString();
}
