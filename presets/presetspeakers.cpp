/*
 * Maps the speaker list to and from a preset's values under the key "speakers", with
 * CPresetAutocorrect's list handling.
 */
#include "presets/presetspeakers.h"

namespace {

const QString kListKey = QStringLiteral("speakers");

} // namespace

CPresetSpeakers::CPresetSpeakers(QVariantMap* root)
    : CPresetAutocorrect(root, QStringLiteral("meeting"))
{
}

CPresetSpeakers& CPresetSpeakers::operator=(const CPresetSpeakers& other)
{
    // The class adds no fields, so the base assignment covers it all.
    CPresetAutocorrect::operator=(other);
    return *this;
}

void CPresetSpeakers::FromVariantMap(const QVariantMap& values)
{
    ListFromVariantMap(values, kListKey);
}

QVariantMap CPresetSpeakers::ToVariantMap() const
{
    return ListToVariantMap(kListKey);
}
