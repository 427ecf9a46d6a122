#include "importexport/windows1252.h"

#include <QTextCodec>

#include <limits>

QString DecodeWindows1252(QByteArrayView bytes)
{
    static QTextCodec* const codec = [] {
        QTextCodec* named = QTextCodec::codecForName("CP1252");
        return named ? named : QTextCodec::codecForName("windows-1252");
    }();
    Q_ASSERT(codec);
    // The codec takes int sizes; one byte is one character, so longer input
    // is decoded in pieces.
    constexpr qsizetype kPiece = std::numeric_limits<int>::max();
    QString text;
    for (qsizetype pos = 0; pos < bytes.size(); pos += kPiece) {
        const QByteArrayView piece = bytes.sliced(pos, qMin(kPiece, bytes.size() - pos));
        text += codec->toUnicode(piece.data(), int(piece.size()));
    }
    return text;
}
