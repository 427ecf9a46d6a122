#pragma once

// Small fixtures shared by the settings-store tests: settings maps written as
// JSON text, compact dumps to compare, and file lines joined as the writer joins them.

#include "presets/shortforms.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

namespace PresetTestData {

inline QVariantMap mapFromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QVariantMap map = QJsonDocument::fromJson(json, &error).object().toVariantMap();
    Q_ASSERT(error.error == QJsonParseError::NoError);
    return map;
}

inline QByteArray jsonOf(const QVariantMap& map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

// One "abbreviation -> long form" line per entry, in list order.
inline QString dump(const CShortforms& list)
{
    QStringList lines;
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        lines << it.key() + QStringLiteral(" -> ") + it.value();
    return lines.join(QLatin1Char('\n'));
}

// The file's lines joined with CR LF; the file starts with a line break and has none at its end.
inline QByteArray linesOf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

} // namespace PresetTestData
