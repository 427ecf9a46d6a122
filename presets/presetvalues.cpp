/*
 * Reads single keys of a preset's values with a default, and checks and writes colour names.
 */
#include "presets/presetvalues.h"

namespace PresetValues {

bool ReadBool(const QVariantMap& values, const QString& key, bool defaultValue)
{
    const auto it = values.constFind(key);
    return it == values.cend() ? defaultValue : it->toBool();
}

int ReadInt(const QVariantMap& values, const QString& key, int defaultValue)
{
    const auto it = values.constFind(key);
    return it == values.cend() ? defaultValue : it->toInt();
}

QString ReadText(const QVariantMap& values, const QString& key, const QString& defaultValue)
{
    const auto it = values.constFind(key);
    return it == values.cend() ? defaultValue : it->toString();
}

QColor ReadColor(const QVariantMap& values, const QString& key, const QString& defaultName)
{
    // The default name is parsed too, so a malformed default yields an invalid colour.
    return ParseColorName(ReadText(values, key, defaultName));
}

QColor ParseColorName(const QString& text)
{
    if (text.isEmpty() || text != text.trimmed())
        return QColor();
    if (text.startsWith(QLatin1Char('#'))) {
        const qsizetype digits = text.size() - 1;
        // "#abc" passes with 3 digits; "#80ff0000" has 8 and is refused, so QColor never reads it
        // as alpha plus RGB.
        if (digits != 3 && digits != 6 && digits != 9 && digits != 12)
            return QColor();
        for (qsizetype i = 1; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            if (!hex)
                return QColor();
        }
    }
    // Names without "#", such as "red" or "transparent", are left to QColor.
    return QColor::fromString(text);
}

QString ColorToText(const QColor& color)
{
    // HexRgb drops alpha, so a transparent colour is written as its RGB part only.
    return color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("#000000");
}

} // namespace PresetValues
