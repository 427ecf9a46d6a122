/*
 * Turns toolkit log messages into time-stamped lines, and bytes into hexadecimal text. Each
 * Install function replaces the toolkit's current message handler. The file handler reads the path
 * that InstallFileLogHandler stores in a function-local static; that function stores the path
 * before it installs the handler. Both BytesToHex overloads pass their bytes on to HexOfBytes.
 */
#include "mainwindow/loghandlers.h"

#include "platform/regularfileappend.h"

#include <QDateTime>

#include <cstdio>

namespace {

// Set once before the file handler is installed; read by the handler on any thread.
QString& LogFilePath()
{
    // A function-local static is built on the first call, and C++ makes that first build
    // thread-safe.
    static QString path;
    return path;
}

QString HexOfBytes(const unsigned char* bytes, qsizetype count, const QString& separator, bool reverse)
{
    QString text;
    text.reserve(count * (2 + separator.size()));
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        // With reverse, index i reads from the end: the bytes 01 02 03 with separator " " become
        // "03 02 01".
        const unsigned char byte = bytes[reverse ? count - 1 - i : i];
        // Width 2, base 16 and a '0' fill turn 0x0A into "0a", then toUpper makes it "0A".
        text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

} // namespace

void InstallConsoleLogHandler()
{
    qInstallMessageHandler(ConsoleMessageHandler);
}

void ConsoleMessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const QByteArray time = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd hh:mm:ss.zzz")).toLocal8Bit();
    std::fprintf(stderr, "%s | %s\n", time.constData(), message.toLocal8Bit().constData());
    std::fflush(stderr);
}

void InstallFileLogHandler(const QString& path)
{
    LogFilePath() = path;
    qInstallMessageHandler(FileMessageHandler);
}

// The toolkit itself ends the process after a fatal message has been handled.
void FileMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QString line;
    switch (type) {
    case QtWarningMsg:
        line = QStringLiteral("Warning: ") + message;
        break;
    case QtCriticalMsg:
        line = QStringLiteral("Critical: ") + message;
        break;
    case QtFatalMsg:
        line = QStringLiteral("Fatal: ") + message;
        break;
    default:
        line = message;
        break;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss | "));
    QString error;
    AppendToRegularFile(LogFilePath(), (stamp + line + QLatin1Char('\n')).toUtf8(), &error);
}

QString BytesToHex(const unsigned char* bytes, quint8 count, const QString& separator, bool reverse)
{
    return HexOfBytes(bytes, count, separator, reverse);
}

QString BytesToHex(const QByteArray& bytes, const QString& separator, bool reverse)
{
    return HexOfBytes(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), separator, reverse);
}
