/*
 * Maps the shortform section's list to and from a preset's values under the key "shortforms", with
 * the list handling of CPresetAutocorrect.
 */
#include "presets/presetshortform.h"

namespace {

const QString kListKey = QStringLiteral("shortforms");

} // namespace

CPresetShortform::CPresetShortform(QVariantMap* root)
    : CPresetAutocorrect(root, QStringLiteral("shortform"))
{
}

CPresetShortform& CPresetShortform::operator=(const CPresetShortform& other)
{
    // The class has no fields of its own, so the base assignment does all the work.
    CPresetAutocorrect::operator=(other);
    return *this;
}

void CPresetShortform::FromVariantMap(const QVariantMap& values)
{
    ListFromVariantMap(values, kListKey);
}

QVariantMap CPresetShortform::ToVariantMap() const
{
    return ListToVariantMap(kListKey);
}
