/*
 * Maps the appearance preset's twelve fields to and from a preset's key-value map, with separate
 * keys for the main screen and the second screen. The constructor binds the section to
 * "appearance" in the shared root map and fills the fields through FromVariantMap with an empty
 * map, as SetDefaults also does. FromVariantMap reads each key with a fallback, and ToVariantMap
 * writes all twelve keys back. Assignment first takes over the other section's stored presets,
 * then copies the fields.
 */
#include "presets/presetappearance.h"

#include "presets/presetvalues.h"

namespace {

// The keys a preset stores; the twin_ keys hold the second screen's values.
const QString kColor = QStringLiteral("color");
const QString kBgColor = QStringLiteral("bgcolor");
const QString kNoScroll = QStringLiteral("no-scroll");
const QString kNoBorder = QStringLiteral("no-border");
const QString kFontSize = QStringLiteral("fontsize");
const QString kBold = QStringLiteral("bold");
const QString kTwinColor = QStringLiteral("twin_color");
const QString kTwinBgColor = QStringLiteral("twin_bgcolor");
const QString kTwinNoBorder = QStringLiteral("twin_no-border");
const QString kTwinFontSize = QStringLiteral("twin_fontsize");
const QString kTwinBold = QStringLiteral("twin_bold");
const QString kTwinRollup = QStringLiteral("twin_rollup");

// The fallbacks handed to the readers, the same for both screens.
const QString kDefaultTextColor = QStringLiteral("yellow");
const QString kDefaultBackground = QStringLiteral("black");
constexpr int kDefaultFontSize = 26;

} // namespace

CPresetAppearance::CPresetAppearance(QVariantMap* root)
{
    Bind(root, QStringLiteral("appearance"));
    // The fields start from the readers' fallbacks; a later SelectPreset overwrites them from the
    // stored preset.
    FromVariantMap(QVariantMap());
}

CPresetAppearance& CPresetAppearance::operator=(const CPresetAppearance& other)
{
    // Returning early here keeps ImportPresetsFrom from rewriting this section's root from itself.
    if (this == &other)
        return *this;
    ImportPresetsFrom(&other);
    m_color = other.m_color;
    m_bgColor = other.m_bgColor;
    m_noScroll = other.m_noScroll;
    m_noBorder = other.m_noBorder;
    m_fontSize = other.m_fontSize;
    m_bold = other.m_bold;
    m_twinColor = other.m_twinColor;
    m_twinBgColor = other.m_twinBgColor;
    m_twinNoBorder = other.m_twinNoBorder;
    m_twinFontSize = other.m_twinFontSize;
    m_twinBold = other.m_twinBold;
    m_twinRollup = other.m_twinRollup;
    return *this;
}

void CPresetAppearance::SetDefaults()
{
    // This takes the same path as the constructor, so the defaults live only in FromVariantMap's
    // fallbacks. RemovePreset and AddDefaultPreset both go through here.
    FromVariantMap(QVariantMap());
}

void CPresetAppearance::FromVariantMap(const QVariantMap& values)
{
    using namespace PresetValues;
    m_color = ReadColor(values, kColor, kDefaultTextColor);
    m_bgColor = ReadColor(values, kBgColor, kDefaultBackground);
    m_noScroll = ReadBool(values, kNoScroll, true);
    m_noBorder = ReadBool(values, kNoBorder, true);
    m_fontSize = ReadInt(values, kFontSize, kDefaultFontSize);
    m_bold = ReadBool(values, kBold, false);
    m_twinColor = ReadColor(values, kTwinColor, kDefaultTextColor);
    m_twinBgColor = ReadColor(values, kTwinBgColor, kDefaultBackground);
    m_twinNoBorder = ReadBool(values, kTwinNoBorder, true);
    m_twinFontSize = ReadInt(values, kTwinFontSize, kDefaultFontSize);
    m_twinBold = ReadBool(values, kTwinBold, false);
    m_twinRollup = ReadBool(values, kTwinRollup, true);
}

QVariantMap CPresetAppearance::ToVariantMap() const
{
    using namespace PresetValues;
    QVariantMap values;
    // Colours are stored as text. StorePreset merges these keys into the stored preset, so any
    // other keys it holds stay.
    values.insert(kColor, ColorToText(m_color));
    values.insert(kBgColor, ColorToText(m_bgColor));
    values.insert(kNoScroll, m_noScroll);
    values.insert(kNoBorder, m_noBorder);
    values.insert(kFontSize, m_fontSize);
    values.insert(kBold, m_bold);
    values.insert(kTwinColor, ColorToText(m_twinColor));
    values.insert(kTwinBgColor, ColorToText(m_twinBgColor));
    values.insert(kTwinNoBorder, m_twinNoBorder);
    values.insert(kTwinFontSize, m_twinFontSize);
    values.insert(kTwinBold, m_twinBold);
    values.insert(kTwinRollup, m_twinRollup);
    return values;
}
