#include "presets/presetautocorrect.h"

#include <algorithm>

CPresetAutocorrect::CPresetAutocorrect(QVariantMap* root)
    : CPresetAutocorrect(root, QStringLiteral("autocorrect"), QStringLiteral("list"))
{
}

CPresetAutocorrect::CPresetAutocorrect(QVariantMap* root, const QString& sectionKey, const QString& listKey)
    : m_listKey(listKey)
{
    Bind(root, sectionKey);
    KeepAPreset();
}

CPresetAutocorrect& CPresetAutocorrect::operator=(const CPresetAutocorrect& other)
{
    if (this == &other)
        return *this;
    ImportPresetsFrom(&other);
    m_list = other.m_list;
    return *this;
}

void CPresetAutocorrect::SetDefaults()
{
    m_list.clear();
}

// The list becomes exactly the list map under the list key (empty when missing or not an object).
void CPresetAutocorrect::FromVariantMap(const QVariantMap& values)
{
    const auto it = values.constFind(m_listKey);
    const bool isObject = it != values.cend() && it->typeId() == QMetaType::QVariantMap;
    VariantMapToShortforms(&m_list, isObject ? it->toMap() : QVariantMap(), false);
}

QVariantMap CPresetAutocorrect::ToVariantMap() const
{
    QVariantMap values;
    values.insert(m_listKey, ShortformsToVariantMap(m_list));
    return values;
}

namespace {

// A stored preset's list, whichever list section it was written by.
const QString kListKeys[] = {QStringLiteral("shortforms"), QStringLiteral("list"), QStringLiteral("speakers")};

QVariantMap StoredList(const QVariantMap& values)
{
    for (const QString& key : kListKeys) {
        const auto it = values.constFind(key);
        if (it != values.cend())
            return it->toMap();
    }
    return QVariantMap();
}

constexpr QStringView kEntryRowStart = u"<tr><td>";
constexpr QStringView kEntryRowMiddle = u"&nbsp;&nbsp;&nbsp;</td><td>";
constexpr QStringView kEntryRowEnd = u"&nbsp;&nbsp;&nbsp;</td></tr>";
constexpr qsizetype kEntryRowMarkup = kEntryRowStart.size() + kEntryRowMiddle.size() + kEntryRowEnd.size();

// Appends text with "<", ">", "&" and '"' as entities. Most entries hold none
// of them, and only those that do pay for an escaped copy.
void AppendEscaped(QString& html, const QString& text)
{
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'<' || c == u'>' || c == u'&' || c == u'"';
    });
    html += plain ? text : text.toHtmlEscaped();
}

} // namespace

QString CPresetAutocorrect::ListsToHtml(const QStringList& names, const QString& heading) const
{
    // Title row and entry rows are appended piece by piece: names are outside
    // text, and a "%1" inside one must stay as it is.
    // Names and entries are printed as they stand: HTML would merge their
    // runs of blanks and drop their tabs.
    QString html;
    if (!names.isEmpty())
        html = heading + QStringLiteral("<table style='white-space: pre-wrap'>");
    for (const QString& name : names) {
        CShortforms list;
        VariantMapToShortforms(&list, StoredList(GetPresetMap(name)), false);

        // Room for the rows of entries of usual length, so that long lists are
        // copied only a few times while the text grows.
        html.reserve(html.size() + 128 + name.size() + list.size() * (kEntryRowMarkup + 32));
        html += QStringLiteral("<tr></tr><tr></tr><tr><td colspan='2'><b>");
        AppendEscaped(html, name);
        html += QStringLiteral("</b> (n=");
        html += QString::number(list.size());
        html += QStringLiteral(")</td></tr>");
        for (auto it = list.cbegin(); it != list.cend(); ++it) {
            html += kEntryRowStart;
            AppendEscaped(html, it.key());
            html += kEntryRowMiddle;
            AppendEscaped(html, it.value());
            html += kEntryRowEnd;
        }
    }
    html += QStringLiteral("</table>");
    return html;
}
