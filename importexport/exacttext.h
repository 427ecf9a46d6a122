#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

// Text from other products' files, taken only where every byte was valid text.
// The toolkit's decoders do not say so by themselves: they turn invalid bytes
// into U+FFFD, may hold a cut-off last character back without an error, and
// let unpaired UTF-16 surrogates through.

// Decodes bytes (no byte-order mark: a leading U+FEFF stays a character) into
// *text and tells whether they are exactly valid text in encoding. Each
// invalid part shows in *text as U+FFFD.
bool DecodeExactly(QStringConverter::Encoding encoding, QByteArrayView bytes, QString* text);

// Replaces each unpaired surrogate of *text with U+FFFD; true when there was one.
bool ReplaceUnpairedSurrogates(QString* text);
