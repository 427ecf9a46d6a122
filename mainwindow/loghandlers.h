#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Message handlers for the toolkit's log: every message becomes one line,
// stamped with the local time, on standard error or at the end of a log file.

void InstallConsoleLogHandler();
// "yyyyMMdd hh:mm:ss.zzz | <message>" on standard error, for every type.
void ConsoleMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Sets the log file and installs FileMessageHandler.
void InstallFileLogHandler(const QString& path);
// "yyyy-MM-dd hh:mm:ss | <message>" appended to the log file in UTF-8;
// warnings, critical and fatal messages carry "Warning: ", "Critical: " or
// "Fatal: " in front. A file that cannot be opened, or that is not a regular
// file (a FIFO, a device), loses the line.
void FileMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Two upper-case hexadecimal digits per byte, separator between bytes, from
// the last byte to the first when reverse.
QString BytesToHex(const unsigned char* bytes, quint8 count, const QString& separator, bool reverse);
// The same for every byte of the array.
QString BytesToHex(const QByteArray& bytes, const QString& separator, bool reverse);
