#include "presets/shortforms.h"

#include <QStringList>

QVariantMap ShortformsToVariantMap(const CShortforms& shortforms)
{
    QVariantMap map;
    // In key order: the end is always the right place, so a long list takes no search per entry.
    for (auto it = shortforms.cbegin(); it != shortforms.cend(); ++it)
        map.insert(map.cend(), it.key(), QVariant(it.value()));
    return map;
}

void VariantMapToShortforms(CShortforms* shortforms, const QVariantMap& map, bool merge)
{
    if (!shortforms)
        return;
    if (!merge)
        shortforms->clear();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& value = it.value();
        // Containers would otherwise convert to an empty string as well, but a
        // JSON null must not become the text of some other variant type.
        const bool hasText = value.canConvert<QString>() && !value.isNull()
                             && value.typeId() != QMetaType::QVariantMap
                             && value.typeId() != QMetaType::QVariantList;
        // The map comes in key order, so the end is the right place unless
        // merging; a wrong hint only costs the ordinary search.
        shortforms->insert(shortforms->cend(), it.key(), hasText ? value.toString() : QString());
    }
    RemoveParagraphSeparators(shortforms);
}

void RemoveParagraphSeparators(CShortforms* shortforms)
{
    if (!shortforms)
        return;
    const QChar separator(0x2029);
    // Look before writing: a write detaches a shared list, and most lists hold no separator.
    QStringList affected;
    for (auto it = shortforms->cbegin(); it != shortforms->cend(); ++it) {
        if (it.value().contains(separator))
            affected.append(it.key());
    }
    for (const QString& key : affected)
        (*shortforms)[key].remove(separator);
}

void MoveShortform(CShortforms* source, const QString& abbreviation, CShortforms* target)
{
    if (!target || !source || source == target)
        return;
    target->insert(abbreviation, source->value(abbreviation));
    source->remove(abbreviation);
}
