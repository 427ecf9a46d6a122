/*
 * Calls QFileDevice::write in a loop until every byte is written, moving past each partial write.
 */
#include "platform/writeall.h"

bool WriteAll(QFileDevice& file, const QByteArray& bytes, QString* error)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as a failure too, so a write that makes no progress cannot loop forever.
        if (written <= 0) {
            *error = file.errorString();
            return false;
        }
        done += written;
    }
    return true;
}
