/*
 * Holds the general section's typed fields (typing flags, web-link position, opening text, a
 * document name) and converts them to and from a preset's values map under the fixed keys below.
 * The constructor binds the section to the root under "general" and then sets the defaults.
 * SetDefaults runs FromVariantMap on an empty map, the same path a selected preset takes, so each
 * default is written once. The publish flag is outside both conversions.
 */
#include "presets/presetgeneral.h"

#include "presets/presetvalues.h"

#include <QCoreApplication>

namespace {

const QString kOpeningText = QStringLiteral("openingtext");
const QString kEnterIsNewline = QStringLiteral("enter-is-newline");
const QString kAutoCapital = QStringLiteral("autocapital");
const QString kAutoCapitalAfterFinalPunct = QStringLiteral("autocapitalafterfinalpunct");
const QString kTrigger = QStringLiteral("ac_trigger");
const QString kAvoid = QStringLiteral("ac_avoid");
const QString kForceCtrlSpace = QStringLiteral("ac_forcectrlspace");
const QString kWeblinkPosition = QStringLiteral("weblinkposition");
const QString kQuorvaneDocName = QStringLiteral("quorvanedocname");

// Only marked for translation here; DefaultOpeningText translates it when called, in the language
// installed at that moment.
const char* const kDefaultOpeningText = QT_TRANSLATE_NOOP(
    "QObject", "My name is Rolo Quenby, your interpreter.\n\nIf this text is not well readable, please tell me so.");

} // namespace

CPresetGeneral::CPresetGeneral(QVariantMap* root)
{
    Bind(root, QStringLiteral("general"));
    SetDefaults();
}

CPresetGeneral& CPresetGeneral::operator=(const CPresetGeneral& other)
{
    if (this == &other)
        return *this;
    // Copies the other section's presets into this section's own root map, then its fields,
    // including m_publish, which no preset carries.
    ImportPresetsFrom(&other);
    m_openingText = other.m_openingText;
    m_enterIsNewline = other.m_enterIsNewline;
    m_autoCapital = other.m_autoCapital;
    m_autoCapitalAfterFinalPunct = other.m_autoCapitalAfterFinalPunct;
    m_triggerOn = other.m_triggerOn;
    m_avoidOn = other.m_avoidOn;
    m_forceCtrlSpace = other.m_forceCtrlSpace;
    m_weblinkAtTop = other.m_weblinkAtTop;
    m_publish = other.m_publish;
    m_quorvaneDocName = other.m_quorvaneDocName;
    return *this;
}

QString CPresetGeneral::DefaultOpeningText()
{
    return QCoreApplication::translate("QObject", kDefaultOpeningText);
}

void CPresetGeneral::SetDefaults()
{
    // Set first because FromVariantMap keeps the current opening text when the key is missing, so
    // with an empty map it stays the translated default.
    m_openingText = DefaultOpeningText();
    m_publish = false;
    FromVariantMap(QVariantMap());
}

void CPresetGeneral::FromVariantMap(const QVariantMap& values)
{
    using namespace PresetValues;
    // A preset lacking this key, selected after one holding "Hi", leaves "Hi" in place.
    m_openingText = ReadText(values, kOpeningText, m_openingText);
    m_enterIsNewline = ReadBool(values, kEnterIsNewline, true);
    m_autoCapital = ReadBool(values, kAutoCapital, true);
    m_autoCapitalAfterFinalPunct = ReadBool(values, kAutoCapitalAfterFinalPunct, true);
    m_triggerOn = ReadBool(values, kTrigger, true);
    m_avoidOn = ReadBool(values, kAvoid, true);
    m_forceCtrlSpace = ReadBool(values, kForceCtrlSpace, true);
    m_weblinkAtTop = ReadBool(values, kWeblinkPosition, false);
    m_quorvaneDocName = ReadText(values, kQuorvaneDocName, QString());
}

QVariantMap CPresetGeneral::ToVariantMap() const
{
    QVariantMap values;
    // Writes the same keys FromVariantMap reads, so storing and then selecting a preset restores
    // every field but m_publish.
    values.insert(kOpeningText, m_openingText);
    values.insert(kEnterIsNewline, m_enterIsNewline);
    values.insert(kAutoCapital, m_autoCapital);
    values.insert(kAutoCapitalAfterFinalPunct, m_autoCapitalAfterFinalPunct);
    values.insert(kTrigger, m_triggerOn);
    values.insert(kAvoid, m_avoidOn);
    values.insert(kForceCtrlSpace, m_forceCtrlSpace);
    values.insert(kWeblinkPosition, m_weblinkAtTop);
    values.insert(kQuorvaneDocName, m_quorvaneDocName);
    return values;
}
