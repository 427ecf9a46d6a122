#include "mainwindow/utf8docloadsavemechanism.h"

#include "editor/boundedtextedit.h"
#include "editor/outsidetext.h"
#include "mainwindow/backgroundsave.h"
#include "mainwindow/documentbreaks.h"
#include "mainwindow/opendocumenttext.h"
#include "platform/atomicfilewrite.h"
#include "platform/exacttext.h"
#include "platform/regularfileread.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringEncoder>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QString kPdf = QStringLiteral("pdf");
const QString kOdt = QStringLiteral("odt");
const QString kTxt = QStringLiteral("txt");

// The PDF is laid out at screen resolution, on A4 with a one-centimetre
// margin, in Arial 12 pt.
constexpr int kPdfDpi = 96;
// Characters that the warning before an OpenDocument save names.
constexpr int kMaxNamedCharacters = 10;

// The wait cursor for the time of a load; restored before any box.
class CWaitCursor
{
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// The ending of the file name in path: what follows the name's last dot,
// when that dot is not the name's first character and the ending is not
// empty and holds no white space. "notes.md" has one; ".profile" and
// "Hearing 12. May" have none.
QString endingOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return QString();
    const QString ending = name.mid(dot + 1);
    if (std::any_of(ending.cbegin(), ending.cend(), [](QChar c) { return c.isSpace(); }))
        return QString();
    return ending;
}

// The format that an ending names ("pdf", "odt", empty for text), or
// nothing when it names none of the three.
std::optional<QString> formatOfEnding(const QString& ending)
{
    for (const QString& format : {kPdf, kOdt}) {
        if (ending.compare(format, Qt::CaseInsensitive) == 0)
            return format;
    }
    if (ending.compare(kTxt, Qt::CaseInsensitive) == 0)
        return QString();
    return std::nullopt;
}

QString formatOfFilter(const QString& filter)
{
    if (filter.contains(QLatin1String(".pdf")))
        return kPdf;
    if (filter.contains(QLatin1String(".odt")))
        return kOdt;
    return QString();
}

struct SSaveTarget
{
    QString path;
    QString format; // "pdf", "odt" or empty for text
};

// The file a save writes and its format. Without a filter (Save of the
// current file) the file is written as it is named, in keptFormat, the
// format it was opened or last saved in, when that is known, else in the
// format its ending names, else as text: a text file named "notes.pdf"
// stays text. With a filter (Save as), a typed ending of the three formats
// decides the format; a name without an ending takes the filter's format
// (text for "All files") and gets its ending; a name with another ending of
// the user's own keeps it and takes the filter's format.
SSaveTarget saveTargetFor(const QString& path, const QString& selectedFilter,
                          const std::optional<QString>& keptFormat)
{
    if (selectedFilter.isEmpty() && keptFormat)
        return {path, *keptFormat};
    const QString ending = endingOf(path);
    if (const std::optional<QString> named = formatOfEnding(ending))
        return {path, *named};
    if (selectedFilter.isEmpty())
        return {path, QString()};
    const QString format = formatOfFilter(selectedFilter);
    if (!ending.isEmpty())
        return {path, format};
    return {path + QLatin1Char('.') + (format.isEmpty() ? kTxt : format), format};
}

// Paints the laid-out document page by page onto writer, as the toolkit's
// print does for a document laid out for its device, and counts the pages
// written. False when a page could not be begun or the save was cancelled.
bool paintPages(QPdfWriter* writer, const QTextDocument& document, const QSizeF& page, CSaveProgress& progress)
{
    // Lays the whole text out.
    const int pages = document.pageCount();
    progress.SetPages(pages);
    QPainter painter(writer);
    if (!painter.isActive())
        return false;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (int index = 0; index < pages; ++index) {
        if (progress.IsCancelled() || (index > 0 && !writer->newPage()))
            return false;
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Black on paper, whatever the desktop's text colour.
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();
        progress.SetPagesWritten(index + 1);
    }
    return painter.end();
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
    if (!CanBeText(*text))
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
        // What was opened as text is saved as text, whatever its name.
        m_formatFile = path;
        m_formatFileFormat.clear();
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
    const std::optional<QString> keptFormat =
        path == m_formatFile ? std::optional<QString>(m_formatFileFormat) : std::nullopt;
    const SSaveTarget target = saveTargetFor(path, selectedFilter, keptFormat);
    // The dialog asked about the chosen name only; the added ending may name
    // another file.
    if (target.path != path && QFileInfo::exists(target.path)) {
        const QString question = QCoreApplication::translate(
            "QObject", "The file \"%1\" already exists.\nDo you want to replace it?");
        const QString title = QCoreApplication::translate("QObject", "Warning");
        if (!AskYesNo(title, question.arg(QDir::toNativeSeparators(target.path))))
            return false;
    }
    if (target.format == kOdt && !MayLeaveOutOfOpenDocument(target.path))
        return false;

    // The text as it is now is what the file gets, whatever is typed while
    // it is written; typing meanwhile leaves the text modified.
    const QString text = m_text;
    const quint64 changesBefore = ChangeCount();
    const QString format = target.format;
    const QString file = target.path;
    QString error;
    QString notice;
    EBackgroundSave result = EBackgroundSave::kFailed;
    {
        const CSavingGuard saving(this, file);
        CBackgroundSave save(Parent(), file, m_progressDelayMs);
        // Run returns only when the work is done, so notice outlives it.
        result = save.Run(
            [format, file, text, &notice](CSaveProgress& progress, QString* reason) {
                if (format == kPdf)
                    return WritePdf(file, text, reason, &progress, &notice);
                if (format == kOdt)
                    return WriteOdt(file, text, reason, &notice);
                return WriteTxt(file, text, reason, &notice);
            },
            // The title shows the saved file at once, also while a box is open.
            [this, format, file, changesBefore] {
                m_lastSaveFormat = format;
                m_formatFile = file;
                m_formatFileFormat = format;
                if (ChangeCount() == changesBefore)
                    ClearModified();
                SetCurrentFile(file);
            },
            &error);
    }
    if (result == EBackgroundSave::kInterrupted)
        return false;
    if (result == EBackgroundSave::kFailed) {
        ShowWriteError(file, error);
        return false;
    }
    if (!notice.isEmpty() && !m_toldOwnerChanged.contains(file)) {
        m_toldOwnerChanged.insert(file);
        ShowWarning(QCoreApplication::translate("QObject", "Warning"), notice);
    }
    return true;
}

bool CUtf8DocLoadSaveMechanism::MayLeaveOutOfOpenDocument(const QString& path) const
{
    const QList<char32_t> left = CharactersOpenDocumentCannotHold(m_text);
    if (left.isEmpty())
        return true;
    const QString question = QCoreApplication::translate(
        "QObject", "OpenDocument text cannot hold these characters of the text: %1.\n"
                   "They would be left out of \"%2\"; a text file (.txt) keeps them.\n\n"
                   "Save without them?");
    return AskYesNo(QCoreApplication::translate("QObject", "Warning"),
                    question.arg(NameCharacters(left, kMaxNamedCharacters), QDir::toNativeSeparators(path)));
}

bool CUtf8DocLoadSaveMechanism::WriteTxt(const QString& path, const QString& text, QString* error, QString* notice)
{
    QString lines = text;
#ifdef Q_OS_WIN
    lines.replace(QLatin1String("\n"), QLatin1String("\r\n"));
#endif
    QStringEncoder encoder(QStringConverter::Utf8);
    return WriteFileAtomically(path, encoder.encode(lines), error, notice);
}

bool CUtf8DocLoadSaveMechanism::WriteOdt(const QString& path, const QString& text, QString* error, QString* notice)
{
    return WriteFileAtomically(path, OpenDocumentTextPackage(text, QDateTime::currentDateTime()), error, notice);
}

bool CUtf8DocLoadSaveMechanism::WritePdf(const QString& path, const QString& text, QString* error,
                                         CSaveProgress* progress, QString* notice)
{
    CSaveProgress unwatched;
    CSaveProgress& steps = progress ? *progress : unwatched;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Laid out for the writer itself, so that the centimetre margin and
        // the 12 points are exact on the page and printing needs no scaling.
        // The document is this thread's own, made from a copy of the text:
        // the toolkit's text classes are reentrant, its font database locks
        // itself, and painting text onto a PDF writer outside the GUI thread
        // is supported (the window's own document is never touched here).
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDocumentMargin(kPdfDpi / 2.54);
        document.setDefaultFont(QFont(QStringLiteral("Arial"), 12, QFont::Normal, false));
        const QSizeF page(writer.width(), writer.height());
        document.setPageSize(page);
        // Breaks as the OpenDocument text has them: a form feed left to the
        // layout would vanish and run two words together, a vertical tab be
        // drawn as a missing character.
        document.setPlainText(WithDocumentBreaks(text));
        painted = paintPages(&writer, document, page, steps);
    }
    if (steps.IsCancelled())
        return false;
    // An empty result means nothing was painted.
    if (!painted || pdf.data().isEmpty()) {
        *error = QCoreApplication::translate("QObject", "Unable to save pdf file.");
        return false;
    }
    return WriteFileAtomically(path, pdf.data(), error, notice);
}
