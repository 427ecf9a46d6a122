#include "presets/presetspeakers.h"

CPresetSpeakers::CPresetSpeakers(QVariantMap* root)
    : CPresetAutocorrect(root, QStringLiteral("meeting"), QStringLiteral("speakers"))
{
}

CPresetSpeakers& CPresetSpeakers::operator=(const CPresetSpeakers& other)
{
    CPresetAutocorrect::operator=(other);
    return *this;
}
