#include "importexport/exacttext.h"

#include <QStringDecoder>
#include <QStringEncoder>

bool DecodeExactly(QStringConverter::Encoding encoding, QByteArrayView bytes, QString* text)
{
    // Stateless: a cut-off last character is an error here, not held back.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    *text = decoder.decode(bytes);
    bool exact = !decoder.hasError();
    // Whatever the decoder let through must come back as the same bytes.
    if (exact) {
        QStringEncoder encoder(encoding);
        exact = QByteArrayView(QByteArray(encoder.encode(*text))) == bytes;
    }
    return !ReplaceUnpairedSurrogates(text) && exact;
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
