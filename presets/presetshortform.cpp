#include "presets/presetshortform.h"

CPresetShortform::CPresetShortform(QVariantMap* root)
    : CPresetAutocorrect(root, QStringLiteral("shortform"), QStringLiteral("shortforms"))
{
}

CPresetShortform& CPresetShortform::operator=(const CPresetShortform& other)
{
    CPresetAutocorrect::operator=(other);
    return *this;
}
