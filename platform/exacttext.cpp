#include "platform/exacttext.h"

#include <QStringDecoder>
#include <QStringEncoder>

qsizetype ByteOrderMarkSize(QStringConverter::Encoding encoding)
{
    switch (encoding) {
    case QStringConverter::Utf8:
        return 3;
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return 4;
    default:
        return 2;
    }
}

bool DecodeExactly(QStringConverter::Encoding encoding, QByteArrayView bytes, QString* text)
{
    // Stateless: a cut-off last character is an error here, not held back.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    *text = decoder.decode(bytes);
    if (decoder.hasError() || !QStringView(*text).isValidUtf16())
        return false;
    // The UTF-8 decoder reports every byte that is not valid text; the UTF-16
    // and UTF-32 decoders do not, so what they let through must come back as
    // the same bytes.
    if (encoding == QStringConverter::Utf8)
        return true;
    QStringEncoder encoder(encoding);
    return QByteArrayView(QByteArray(encoder.encode(*text))) == bytes;
}

bool ReplaceUnpairedSurrogates(QString* text)
{
    if (QStringView(*text).isValidUtf16())
        return false;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar unit = text->at(i);
        if (unit.isHighSurrogate() && i + 1 < text->size() && text->at(i + 1).isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            (*text)[i] = QChar::ReplacementCharacter;
    }
    return true;
}

bool CanBeText(QStringView text)
{
    return !text.contains(QChar(0));
}
