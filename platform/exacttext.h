#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

// Text decoded from files, with a word on whether every byte was valid text.
// The toolkit's decoders do not say so by themselves: they turn invalid
// bytes into U+FFFD, may hold a cut-off last character back without an
// error, and let unpaired UTF-16 surrogates through.

// The size in bytes of the byte-order mark that names encoding (UTF-8,
// UTF-16 or UTF-32).
qsizetype ByteOrderMarkSize(QStringConverter::Encoding encoding);

// Decodes bytes (without their byte-order mark: a leading U+FEFF stays a
// character) into *text and tells whether they are exactly valid text in
// encoding. Each invalid part, a cut-off last character included, shows in
// *text as U+FFFD; an unpaired surrogate stays as it came.
bool DecodeExactly(QStringConverter::Encoding encoding, QByteArrayView bytes, QString* text);

// Replaces each unpaired surrogate of *text with U+FFFD; true when there was one.
bool ReplaceUnpairedSurrogates(QString* text);

// Whether decoded text can be text at all: it holds no NUL character, which
// no text holds, while an archive, a picture and UTF-16 read as 8-bit text do.
bool CanBeText(QStringView text);
