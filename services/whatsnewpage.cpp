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

} // namespace

QString InsertWhatsNewPictures(const QString& page, const QVariantMap& resources)
{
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
            return page;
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
