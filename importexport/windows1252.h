#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Text in the Windows-1252 code page, through the codec "CP1252" (or
// "windows-1252" where the codec has only that name). The five bytes that the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) come through as
// the C1 controls of the same value, so no two byte strings decode alike.
// Every byte is one character; nothing when the codec did not give exactly
// that, so a failed decoding is never taken for text.
std::optional<QString> DecodeWindows1252(QByteArrayView bytes);
