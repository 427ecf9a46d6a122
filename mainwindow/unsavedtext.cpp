#include "mainwindow/unsavedtext.h"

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
        QFile file(folder.filePath(name));
        // NewOnly: the name is taken atomically, so no existing file is ever opened for writing.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            *error = file.errorString();
            return QString();
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            *error = file.errorString();
            file.remove();
            return QString();
        }
        file.close();
        return file.fileName();
    }
    *error = QStringLiteral("every name for %1 is taken").arg(folder.filePath(stem + QStringLiteral(".txt")));
    return QString();
}
