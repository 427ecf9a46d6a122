#pragma once

#include "presets/presetautocorrect.h"

// The section of speaker lists: abbreviations of the speakers' names (section "meeting", list key "speakers").
class CPresetSpeakers : public CPresetAutocorrect
{
public:
    explicit CPresetSpeakers(QVariantMap* root);
    CPresetSpeakers& operator=(const CPresetSpeakers& other);

    void FromVariantMap(const QVariantMap& values) override;
    QVariantMap ToVariantMap() const override;
};
