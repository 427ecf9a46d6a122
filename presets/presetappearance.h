#pragma once

#include "presets/presetbase.h"

#include <QColor>

// How the text looks on the main screen and on the second screen. The fields
// are the working copy of the selected appearance preset; callers read and
// change them directly and store the preset afterwards.
class CPresetAppearance : public CPresetBase
{
public:
    explicit CPresetAppearance(QVariantMap* root);
    // Takes over the other section's presets and its 12 fields; the selection
    // and the root map of this section stay its own.
    CPresetAppearance& operator=(const CPresetAppearance& other);

    void SetDefaults() override;
    void FromVariantMap(const QVariantMap& values) override;
    QVariantMap ToVariantMap() const override;

    QColor m_color;
    QColor m_bgColor;
    bool m_noScroll = true;
    bool m_noBorder = true;
    int m_fontSize = 26;
    bool m_bold = false;
    QColor m_twinColor;
    QColor m_twinBgColor;
    bool m_twinNoBorder = true;
    int m_twinFontSize = 26;
    bool m_twinBold = false;
    bool m_twinRollup = true; // kept with the preset; nothing applies it
};
