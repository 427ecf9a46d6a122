#include "presets/presetautocorrect.h"

namespace {

const QString kListKey = QStringLiteral("list");

} // namespace

CPresetAutocorrect::CPresetAutocorrect(QVariantMap* root)
    : CPresetAutocorrect(root, QStringLiteral("autocorrect"))
{
}

CPresetAutocorrect::CPresetAutocorrect(QVariantMap* root, const QString& sectionKey)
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

void CPresetAutocorrect::FromVariantMap(const QVariantMap& values)
{
    ListFromVariantMap(values, kListKey);
}

QVariantMap CPresetAutocorrect::ToVariantMap() const
{
    return ListToVariantMap(kListKey);
}

void CPresetAutocorrect::ListFromVariantMap(const QVariantMap& values, const QString& listKey)
{
    const auto it = values.constFind(listKey);
    const bool isObject = it != values.cend() && it->typeId() == QMetaType::QVariantMap;
    VariantMapToShortforms(&m_list, isObject ? it->toMap() : QVariantMap(), false);
}

QVariantMap CPresetAutocorrect::ListToVariantMap(const QString& listKey) const
{
    QVariantMap values;
    values.insert(listKey, ShortformsToVariantMap(m_list));
    return values;
}
