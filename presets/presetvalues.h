#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>

// Reading one key of a preset's values: a missing key gives the default,
// a present one is converted as QVariant converts it (so "30" reads as 30,
// a word as 0, a non-zero number as true).
namespace PresetValues {

bool ReadBool(const QVariantMap& values, const QString& key, bool defaultValue);
int ReadInt(const QVariantMap& values, const QString& key, int defaultValue);
QString ReadText(const QVariantMap& values, const QString& key, const QString& defaultValue);
// Accepts "#" with 3, 6, 9 or 12 hex digits, "transparent" and the SVG colour
// names; anything else (also "#AARRGGBB" or surrounding blanks) is an invalid colour.
QColor ReadColor(const QVariantMap& values, const QString& key, const QString& defaultName);
QColor ParseColorName(const QString& text);
// "#rrggbb" in lower case; an invalid colour gives "#000000".
QString ColorToText(const QColor& color);

} // namespace PresetValues
