/*
 * Turns a pane's plain text into an OpenDocument text package. The text is walked one code point
 * at a time, and each '\n' closes a paragraph and opens the next. CParagraphWriter appends escaped
 * paragraph XML to one QString, which becomes content.xml. Fixed styles and a fixed manifest go
 * beside it in a zip archive whose first entry is the stored mimetype. Characters that neither XML
 * nor a document break can carry are dropped while writing, and CharactersOpenDocumentCannotHold
 * with NameCharacters lets a caller find and name them beforehand.
 */
#include "mainwindow/opendocumenttext.h"

#include "editor/wordchars.h"
#include "mainwindow/documentbreaks.h"
#include "mainwindow/ziparchive.h"

#include <QSet>

namespace {

// Used as the stored first entry; the manifest's root entry names the same media type.
const QByteArray kMimeType = QByteArrayLiteral("application/vnd.oasis.opendocument.text");

// Shared by content.xml and styles.xml, so both root elements declare the same prefixes and
// version.
constexpr char kNamespaces[] = "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                               "office:version=\"1.2\"";

// Used as the default paragraph style in styles.xml and again as the automatic style P1 in
// content.xml.
constexpr char kTextProperties[] = "<style:text-properties fo:font-family=\"Arial\" fo:font-size=\"12pt\"/>";


// The characters of XML 1.0.
bool XmlHolds(char32_t c)
{
    // The gap from 0xD800 to 0xDFFF rejects the unpaired surrogates that ForEachCharacter passes
    // on, and U+FFFE and U+FFFF fall between the ranges.
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

bool CannotHold(char32_t c)
{
    // A document break outside XML is still written as a break, so it is not counted as lost.
    return !XmlHolds(c) && DocumentBreakOf(c) == EDocumentBreak::kNone;
}

// Calls f for each character of text: a surrogate pair as one, an unpaired
// surrogate as itself.
template <typename F>
void ForEachCharacter(const QString& text, F f)
{
    // CodePointAt fills length, which moves i past the character just read: two units for a pair,
    // one otherwise.
    for (qsizetype i = 0, length = 0; i < text.size(); i += length)
        f(CodePointAt(text, i, length));
}

// Writes the paragraphs of a text into content.xml. A blank is written as
// a blank only between two characters written as such, where every reader
// keeps it; every other blank is a <text:s>, which no reader drops.
class CParagraphWriter
{
public:
    // The first paragraph opens at once, so an empty text still gives one empty paragraph; out
    // must outlive the writer.
    explicit CParagraphWriter(QString* out)
        : m_out(*out)
    {
        Open();
    }

    // Blanks are only counted here, because whether the first one may stay plain depends on what
    // comes next. For "a  b", 'a' is written, two blanks are counted, and at 'b' the result is "a
    // <text:s/>b". Characters that are neither XML nor a line break are dropped.
    void Character(char32_t c)
    {
        if (c == u' ') {
            ++m_blanks;
        } else if (c == u'\t') {
            Element(QLatin1String("<text:tab/>"));
        } else if (DocumentBreakOf(c) == EDocumentBreak::kLine) {
            Element(QLatin1String("<text:line-break/>"));
        } else if (XmlHolds(c)) {
            WriteBlanks(true);
            if (c == u'&')
                m_out += QLatin1String("&amp;");
            else if (c == u'<')
                m_out += QLatin1String("&lt;");
            else if (c == u'>')
                m_out += QLatin1String("&gt;");
            else
                m_out += QChar::fromUcs4(c);
            // Only set here; tabs, line breaks and a new paragraph clear it, so a blank after them
            // is never written plain.
            m_afterCharacter = true;
        }
    }

    // The '\n' between the paragraphs lies outside any element, so readers ignore it.
    void NextParagraph()
    {
        Close();
        m_out += QLatin1Char('\n');
        Open();
    }

    // Must follow the last character: blanks still counted at the paragraph end are all written as
    // <text:s>.
    void Close()
    {
        WriteBlanks(false);
        m_out += QLatin1String("</text:p>");
    }

private:
    void Open()
    {
        m_out += QLatin1String("<text:p text:style-name=\"P1\">");
        m_afterCharacter = false;
    }

    void Element(QLatin1String element)
    {
        WriteBlanks(false);
        m_out += element;
        m_afterCharacter = false;
    }

    // The count is reset before writing, so each run is written once. Three blanks between
    // characters give ' ' plus <text:s text:c="3"/> with c 2; three at a paragraph end give c 3.
    void WriteBlanks(bool beforeCharacter)
    {
        qsizetype count = m_blanks;
        m_blanks = 0;
        if (count > 0 && m_afterCharacter && beforeCharacter) {
            m_out += QLatin1Char(' ');
            --count;
        }
        if (count == 1)
            m_out += QLatin1String("<text:s/>");
        else if (count > 1)
            m_out += QLatin1String("<text:s text:c=\"") + QString::number(count) + QLatin1String("\"/>");
    }

    // The caller's string, written in place.
    QString& m_out;
    // Blanks read but not yet written.
    qsizetype m_blanks = 0;
    // The last thing written in the paragraph is a character of its own.
    bool m_afterCharacter = false;
};

// Fixed page layout and default paragraph style, the same for every text.
QByteArray StylesXml()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles ") + kNamespaces
        + QByteArrayLiteral(">\n<office:styles><style:default-style style:family=\"paragraph\">") + kTextProperties
        + QByteArrayLiteral(
               "</style:default-style></office:styles>\n"
               "<office:automatic-styles><style:page-layout style:name=\"pm1\"><style:page-layout-properties "
               "fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" style:print-orientation=\"portrait\" "
               "fo:margin-top=\"1cm\" fo:margin-bottom=\"1cm\" fo:margin-left=\"1cm\" fo:margin-right=\"1cm\"/>"
               "</style:page-layout></office:automatic-styles>\n"
               "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\"/>"
               "</office:master-styles>\n</office:document-styles>\n");
}

// Lists content.xml and styles.xml; mimetype itself has no entry.
QByteArray ManifestXml()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
        " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n");
}

} // namespace

QList<char32_t> CharactersOpenDocumentCannotHold(const QString& text)
{
    // found keeps the order of first appearance; seen only keeps a character from being added
    // twice.
    QList<char32_t> found;
    QSet<char32_t> seen;
    ForEachCharacter(text, [&](char32_t c) {
        if (CannotHold(c) && !seen.contains(c)) {
            seen.insert(c);
            found.append(c);
        }
    });
    return found;
}

QString NameCharacters(const QList<char32_t>& characters, int maxNamed)
{
    QStringList names;
    for (qsizetype i = 0; i < characters.size() && i < maxNamed; ++i)
        names << QStringLiteral("U+%1").arg(uint(characters.at(i)), 4, 16, QLatin1Char('0')).toUpper();
    // With maxNamed 2 and three characters the result is "U+0001, U+0002, …"; with maxNamed 0,
    // only the ellipsis.
    if (characters.size() > maxNamed)
        names << QStringLiteral(u"\u2026");
    return names.join(QLatin1String(", "));
}

QByteArray OpenDocumentContent(const QString& text)
{
    QString xml;
    // Room for the text, an eighth more for markup and escapes, and 1024 for the fixed header and
    // footer; only a hint.
    xml.reserve(text.size() + text.size() / 8 + 1024);
    xml += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content ")
        + QLatin1String(kNamespaces)
        + QLatin1String(">\n<office:automatic-styles><style:style style:name=\"P1\" style:family=\"paragraph\">")
        + QLatin1String(kTextProperties)
        + QLatin1String("</style:style></office:automatic-styles>\n<office:body><office:text>\n");
    {
        // Scoped, so the writer that refers to xml is gone before the footer is appended.
        CParagraphWriter paragraphs(&xml);
        ForEachCharacter(WithDocumentBreaks(text), [&](char32_t c) {
            if (c == u'\n')
                paragraphs.NextParagraph();
            else
                paragraphs.Character(c);
        });
        paragraphs.Close();
    }
    xml += QLatin1String("\n</office:text></office:body></office:document-content>\n");
    // Built as a QString and encoded once, to the UTF-8 that the declaration names.
    return xml.toUtf8();
}

QByteArray OpenDocumentTextPackage(const QString& text, const QDateTime& modified)
{
    // Every entry gets the date modified; Finish returns the complete file.
    CZipArchive package(modified);
    // First and stored, so that the type can be read at a fixed place.
    package.AddStored(QStringLiteral("mimetype"), kMimeType);
    package.AddDeflated(QStringLiteral("content.xml"), OpenDocumentContent(text));
    package.AddDeflated(QStringLiteral("styles.xml"), StylesXml());
    package.AddDeflated(QStringLiteral("META-INF/manifest.xml"), ManifestXml());
    return package.Finish();
}
