#pragma once

#include "presets/presetautocorrect.h"

// The section of shortform lists: abbreviations the reporter expands while typing (section "shortform", list key "shortforms").
class CPresetShortform : public CPresetAutocorrect
{
public:
    explicit CPresetShortform(QVariantMap* root);
    CPresetShortform& operator=(const CPresetShortform& other);

    void FromVariantMap(const QVariantMap& values) override;
    QVariantMap ToVariantMap() const override;
};
