#include "presets/presetautocorrect.h"

CPresetAutocorrect::CPresetAutocorrect(QVariantMap* root)
    : CPresetAutocorrect(root, QStringLiteral("autocorrect"), QStringLiteral("list"))
{
}

CPresetAutocorrect::CPresetAutocorrect(QVariantMap* root, const QString& sectionKey, const QString& listKey)
    : m_listKey(listKey)
{
    Bind(root, sectionKey);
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
