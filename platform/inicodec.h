#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class QSettings;

// The toolkit's INI format (QSettings::IniFormat) both ways, done by the
// toolkit itself, so that byte arrays, string lists, dates, groups and keys
// nobody here knows come and go exactly as the toolkit has always written
// them. Keys are as QSettings::allKeys() gives them ("GROUP/key").
//
// The toolkit reads and writes only files by path. Decoding reads the bytes
// from an anonymous file in memory, so it needs no folder at all. Encoding
// needs a real file: the toolkit writes workingFile (beside it its lock file
// and its save-file temporaries, workingFile + ".*"), and everything it made
// there is removed again before EncodeIni returns.

// The values that bytes hold; an empty byte array holds none. False (and
// no values) with a translated reason in error when the bytes could not be
// handed to the toolkit.
bool DecodeIni(const QByteArray& bytes, QVariantMap* values, QString* error);

// The bytes the toolkit writes for values, through workingFile. False with a
// translated reason in error when the working file could not be made or
// written, or when the result would exceed maxBytes.
bool EncodeIni(const QVariantMap& values, const QString& workingFile, qint64 maxBytes, QByteArray* bytes,
               QString* error);

// Removes what a session killed while encoding may have left: workingFile
// and every workingFile + ".*" beside it (files and links, never a folder).
void RemoveIniWorkingFiles(const QString& workingFile);

// Every key of settings (within its current group) with its value.
QVariantMap AllSettingsValues(const QSettings& settings);
