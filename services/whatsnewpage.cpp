#include "services/whatsnewpage.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QLatin1String kPictureStart("src='");
const QLatin1String kDataStart("src='data:image/PNG;base64,");

bool IsBase64Text(const QString& text)
{
    static const QRegularExpression kBase64(QStringLiteral("^[A-Za-z0-9+/=\\s]*$"));
    return kBase64.match(text).hasMatch();
}

const QLatin1String kPictureElement("<img");

// Where the <img> element at or after from starts; -1 when there is none.
// "<imgx" is another element.
qsizetype NextPictureElement(const QString& page, qsizetype from)
{
    for (qsizetype start = page.indexOf(kPictureElement, from, Qt::CaseInsensitive); start >= 0;
         start = page.indexOf(kPictureElement, start + 1, Qt::CaseInsensitive)) {
        const qsizetype after = start + kPictureElement.size();
        if (after == page.size() || page.at(after).isSpace() || page.at(after) == QLatin1Char('>')
            || page.at(after) == QLatin1Char('/'))
            return start;
    }
    return -1;
}

// Just behind the ">" that ends the element starting at start (the page's
// end when none does). A quote opens a value only right after "=".
qsizetype EndOfElement(const QString& page, qsizetype start)
{
    QChar quote;
    QChar lastSeen;
    for (qsizetype i = start + 1; i < page.size(); ++i) {
        const QChar c = page.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && lastSeen == QLatin1Char('=')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
        if (!c.isSpace())
            lastSeen = c;
    }
    return page.size();
}

int CountPictureElements(const QString& page)
{
    int count = 0;
    for (qsizetype start = NextPictureElement(page, 0); start >= 0 && count <= kMaxWhatsNewPictures;
         start = NextPictureElement(page, start + 1))
        ++count;
    return count;
}

} // namespace

QString WithoutPictureElements(const QString& page)
{
    QString result;
    qsizetype copied = 0;
    for (qsizetype start = NextPictureElement(page, 0); start >= 0; start = NextPictureElement(page, copied)) {
        result += QStringView(page).mid(copied, start - copied);
        copied = EndOfElement(page, start);
    }
    if (copied == 0)
        return page;
    result += QStringView(page).mid(copied);
    return result;
}

QString InsertWhatsNewPictures(const QString& page, const QVariantMap& resources)
{
    if (CountPictureElements(page) > kMaxWhatsNewPictures)
        return WithoutPictureElements(page);
    if (resources.isEmpty())
        return page;
    // Each resource is judged once, however often the page names it.
    QHash<QString, bool> usable;
    QString result;
    qsizetype copied = 0;
    int pictures = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = page.indexOf(kPictureStart, from);
        if (start < 0)
            break;
        const qsizetype nameStart = start + kPictureStart.size();
        // The name has at least one character, so its closing quote comes
        // after that; with no quote left, no later reference has one either.
        const qsizetype end = page.indexOf(QLatin1Char('\''), nameStart + 1);
        if (end < 0)
            break;
        from = end + 1;
        const QString name = page.mid(nameStart, end - nameStart);
        const auto resource = resources.constFind(name);
        if (resource == resources.cend())
            continue;
        const QString data = resource->toString();
        auto judged = usable.constFind(name);
        if (judged == usable.cend())
            judged = usable.insert(name, IsBase64Text(data));
        if (!judged.value())
            continue;
        const qsizetype grown = result.size() + (start - copied) + kDataStart.size() + data.size() + 1;
        if (++pictures > kMaxWhatsNewPictures || grown + (page.size() - from) > kMaxWhatsNewPageChars)
            return WithoutPictureElements(page);
        result += QStringView(page).mid(copied, start - copied);
        result += kDataStart;
        result += data;
        result += QLatin1Char('\'');
        copied = from;
    }
    if (pictures == 0)
        return page;
    result += QStringView(page).mid(copied);
    return result;
}
