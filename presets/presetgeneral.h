#pragma once

#include "presets/presetbase.h"

// How typing behaves, where the web-address label sits, and the opening text.
// A preset without "openingtext" keeps the opening text that was there
// before; the publish flag is never stored and survives every preset change.
class CPresetGeneral : public CPresetBase
{
public:
    explicit CPresetGeneral(QVariantMap* root);
    CPresetGeneral& operator=(const CPresetGeneral& other);

    // The translated default opening text.
    static QString DefaultOpeningText();

    void SetDefaults() override;
    void FromVariantMap(const QVariantMap& values) override;
    QVariantMap ToVariantMap() const override;

    QString m_openingText;
    bool m_enterIsNewline = true; // kept with the preset; nothing applies it
    bool m_autoCapital = true;
    bool m_autoCapitalAfterFinalPunct = true;
    bool m_triggerOn = true;
    bool m_avoidOn = true;
    bool m_forceCtrlSpace = true; // true: Ctrl+Space triggers and Tab avoids; false: the reverse
    bool m_weblinkAtTop = false;
    bool m_publish = false; // memory only
    QString m_quorvaneDocName;
};
