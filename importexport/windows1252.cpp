#include "importexport/windows1252.h"

#include <QTextCodec>

namespace {

// The codec converts through buffers that must stay below 2^30 characters
// (larger ones give empty text), so longer input is decoded in pieces of
// this size. The code page is stateless, so the pieces join without seams.
constexpr qsizetype kPieceBytes = 1024 * 1024;

} // namespace

std::optional<QString> DecodeWindows1252(QByteArrayView bytes)
{
    static QTextCodec* const codec = [] {
        QTextCodec* named = QTextCodec::codecForName("CP1252");
        return named ? named : QTextCodec::codecForName("windows-1252");
    }();
    Q_ASSERT(codec);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype pos = 0; pos < bytes.size(); pos += kPieceBytes) {
        const QByteArrayView piece = bytes.sliced(pos, qMin(kPieceBytes, bytes.size() - pos));
        text += codec->toUnicode(piece.data(), int(piece.size()));
    }
    if (text.size() != bytes.size())
        return std::nullopt;
    return text;
}
