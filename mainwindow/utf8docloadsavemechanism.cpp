#include "mainwindow/utf8docloadsavemechanism.h"

#include "editor/boundedtextedit.h"
#include "editor/outsidetext.h"
#include "platform/atomicfilewrite.h"
#include "platform/exacttext.h"
#include "platform/regularfileread.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringEncoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <utility>

namespace {

const QString kPdf = QStringLiteral("pdf");
const QString kOdt = QStringLiteral("odt");

// A4 and one centimetre, in points, for the OpenDocument page.
constexpr qreal kA4Width = 595.2756;
constexpr qreal kA4Height = 841.8898;
constexpr qreal kMargin = 28.34646;
// The PDF is laid out at screen resolution.
constexpr int kPdfDpi = 96;

// The wait cursor for the time of a load or save; restored before any box.
class CWaitCursor
{
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// The text as a document in Arial 12 pt with the given margin (one
// centimetre in the document's units). The font is also put on the text
// itself, since the OpenDocument writer ignores the default font, and it
// reads the single-family property that QFont no longer sets.
void fillDocument(QTextDocument* document, const QString& text, qreal margin)
{
    document->setPlainText(text);
    document->setDocumentMargin(margin);
    const QFont font(QStringLiteral("Arial"), 12, QFont::Normal, false);
    document->setDefaultFont(font);
    QTextCharFormat format;
    format.setFont(font);
    format.setProperty(QTextFormat::FontFamily, font.family());
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
}

// "pdf", "odt" or empty for text. A filter decides when given; otherwise the
// path's own ending, so that saving an opened file keeps its format.
QString formatFor(const QString& path, const QString& selectedFilter)
{
    if (!selectedFilter.isEmpty()) {
        if (selectedFilter.contains(QLatin1String(".pdf")))
            return kPdf;
        if (selectedFilter.contains(QLatin1String(".odt")))
            return kOdt;
        return QString();
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == kPdf || suffix == kOdt)
        return suffix;
    return QString();
}

QString withExtension(const QString& path, const QString& format)
{
    const QString extension = QLatin1Char('.') + (format.isEmpty() ? QStringLiteral("txt") : format);
    if (path.endsWith(extension, Qt::CaseInsensitive))
        return path;
    return path + extension;
}

// How faithfully the bytes of a file became text.
enum class EDecoding {
    Exact,   // the text is exactly what the bytes hold
    Inexact, // some bytes could not be read and became U+FFFD
    NotText, // a NUL character, which no text holds: no text file
};

// The text that bytes hold, read as UTF-8 unless a byte-order mark names
// UTF-16 or UTF-32 (the mark is dropped). Inexact when the text is not
// exactly what the bytes hold: invalid bytes or a character cut off at the
// end (an odd byte of UTF-16, a partial UTF-32 unit) became U+FFFD, an
// unpaired surrogate came through that a UTF-8 save cannot write, or a
// character that the text pane cannot hold (U+FDD0, U+FDD1) became U+FFFD. However
// many bytes are invalid, that is text in another encoding (Windows-1252, a
// Swedish word list), opened with a warning. Only a NUL character makes it
// no text file: an archive, a picture and UTF-16 without its mark hold one,
// and so does a marked file whose decoded text holds U+0000.
EDecoding decode(const QByteArray& bytes, QString* text)
{
    const auto marked = QStringConverter::encodingForData(bytes);
    const QStringConverter::Encoding encoding = marked.value_or(QStringConverter::Utf8);
    const qsizetype markSize = marked ? ByteOrderMarkSize(encoding) : 0;
    bool exact = DecodeExactly(encoding, QByteArrayView(bytes).sliced(markSize), text);
    if (text->contains(QChar(0)))
        return EDecoding::NotText;
    // Characters the text pane cannot hold as themselves would come back
    // from it as line ends: read as replaced, so the file is not written over.
    for (QChar& c : *text) {
        if (IsUnholdableCharacter(c)) {
            c = QChar::ReplacementCharacter;
            exact = false;
        }
    }
    return exact ? EDecoding::Exact : EDecoding::Inexact;
}

// CR LF becomes LF in one pass over the text, in place.
void dropCarriageReturnsBeforeLineFeeds(QString& text)
{
    const qsizetype first = text.indexOf(QLatin1String("\r\n"));
    if (first < 0)
        return;
    const qsizetype size = text.size();
    QChar* const data = text.data();
    qsizetype out = first;
    for (qsizetype in = first; in < size; ++in) {
        if (data[in] == u'\r' && in + 1 < size && data[in + 1] == u'\n')
            continue;
        data[out++] = data[in];
    }
    text.truncate(out);
}

} // namespace

CUtf8DocLoadSaveMechanism::CUtf8DocLoadSaveMechanism() = default;
CUtf8DocLoadSaveMechanism::~CUtf8DocLoadSaveMechanism() = default;

bool CUtf8DocLoadSaveMechanism::IsEmpty() const
{
    return m_text.trimmed().isEmpty();
}

bool CUtf8DocLoadSaveMechanism::LoadFile(const QString& path, bool makeCurrent)
{
    // A FIFO or a device would block the window or never end, and a huge file
    // would fill the memory: only regular files (or links to them) of a
    // bounded size are read, as raw bytes (the text mode of the file would
    // also drop 0x0D bytes inside UTF-16 and UTF-32 characters).
    bool read = false;
    EDecoding decoding = EDecoding::Exact;
    QString text;
    QString error;
    {
        CWaitCursor wait;
        QByteArray bytes;
        read = ReadRegularFile(path, kMaxTextFileBytes, &bytes, &error) == ERegularFileRead::Read;
        if (read) {
            decoding = decode(bytes, &text);
            dropCarriageReturnsBeforeLineFeeds(text);
        }
    }
    if (!read) {
        ShowReadError(path, error);
        return false;
    }
    if (decoding == EDecoding::NotText) {
        ShowReadError(path,
                      QCoreApplication::translate("QObject", "This is not a text file in UTF-8, UTF-16 or UTF-32"));
        return false;
    }
    // Text over the bounds would keep the window from answering for minutes
    // once the text pane lays it out.
    const EOutsideTextBound bound = m_pane ? CheckOutsideText(m_pane->OutsideTextAsInserted(text), m_pane->OutsideTextPlace())
                                           : CheckOutsideText(text, COutsideTextPlace());
    if (bound != EOutsideTextBound::kFits) {
        ShowWarning(QCoreApplication::translate("QObject", "Warning"), OutsideTextTooLongMessage(bound));
        return false;
    }

    m_text = std::move(text);
    if (makeCurrent) {
        ClearModified();
        SetCurrentFile(path);
    }
    if (decoding == EDecoding::Inexact) {
        // Saving over the file would write the replacement characters in
        // place of the bytes that were not read.
        KeepCurrentFileUnwritten();
        const QString warning = QCoreApplication::translate(
            "QObject", "Some characters of the file \"%1\" could not be read and were replaced.\n"
                       "Save will ask for a new name, so that this file stays as it is.");
        ShowWarning(QCoreApplication::translate("QObject", "Warning"), warning.arg(QDir::toNativeSeparators(path)));
    }
    return true;
}

bool CUtf8DocLoadSaveMechanism::SaveFile(const QString& path, const QString& selectedFilter)
{
    const QString format = formatFor(path, selectedFilter);
    const QString target = withExtension(path, format);
    // The dialog asked about the chosen name only; the added ending may name
    // another file.
    if (target != path && QFileInfo::exists(target)) {
        const QString question = QCoreApplication::translate(
            "QObject", "The file \"%1\" already exists.\nDo you want to replace it?");
        const QString title = QCoreApplication::translate("QObject", "Warning");
        if (!AskYesNo(title, question.arg(QDir::toNativeSeparators(target))))
            return false;
    }

    QString error;
    bool written = false;
    {
        CWaitCursor wait;
        if (format == kPdf)
            written = WritePdf(target, m_text, &error);
        else if (format == kOdt)
            written = WriteOdt(target, m_text, &error);
        else
            written = WriteTxt(target, m_text, &error);
    }
    if (!written) {
        ShowWriteError(target, error);
        return false;
    }
    m_lastSaveFormat = format;
    ClearModified();
    SetCurrentFile(target);
    return true;
}

bool CUtf8DocLoadSaveMechanism::WriteTxt(const QString& path, const QString& text, QString* error)
{
    QString lines = text;
#ifdef Q_OS_WIN
    lines.replace(QLatin1String("\n"), QLatin1String("\r\n"));
#endif
    QStringEncoder encoder(QStringConverter::Utf8);
    return WriteFileAtomically(path, encoder.encode(lines), error);
}

bool CUtf8DocLoadSaveMechanism::WriteOdt(const QString& path, const QString& text, QString* error)
{
    QTextDocument document;
    fillDocument(&document, text, kMargin);
    document.setPageSize(QSizeF(kA4Width, kA4Height));

    // The zip writer closes its device when it is done, which a QSaveFile
    // refuses: the package is made in memory first.
    QBuffer package;
    QTextDocumentWriter writer(&package, QByteArrayLiteral("odf"));
    if (!writer.write(&document)) {
        *error = QCoreApplication::translate("QObject", "Unable to save odt file.");
        return false;
    }
    return WriteFileAtomically(path, package.data(), error);
}

bool CUtf8DocLoadSaveMechanism::WritePdf(const QString& path, const QString& text, QString* error)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Laid out for the writer itself, so that the centimetre margin and
        // the 12 points are exact on the page and printing needs no scaling.
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        fillDocument(&document, text, kPdfDpi / 2.54);
        document.setPageSize(QSizeF(writer.width(), writer.height()));
        document.print(&writer);
    }
    // Printing reports nothing: an empty result means nothing was painted.
    if (pdf.data().isEmpty()) {
        *error = QCoreApplication::translate("QObject", "Unable to save pdf file.");
        return false;
    }
    return WriteFileAtomically(path, pdf.data(), error);
}
