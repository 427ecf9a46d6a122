#pragma once

// The settings file's limits in the wizard's tests: a main store that saves
// only a few values more than it holds, so that a small import passes them.

#include "presets/presets.h"

#include <QLocale>
#include <QString>
#include <QVariant>

namespace SettingsLimits {

// The values of a settings map as its file counts them: every member of an
// object and every element of an array, at every depth.
inline qint64 CountValues(const QVariant& value)
{
    qint64 count = 0;
    if (value.typeId() == QMetaType::QVariantMap) {
        for (const QVariant& member : value.toMap())
            count += 1 + CountValues(member);
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& element : value.toList())
            count += 1 + CountValues(element);
    }
    return count;
}

// The store saves at most `more` values beyond those it holds now.
inline void LimitToMoreValues(CPresets& presets, qint64 more)
{
    presets.SetFileLimits(kMaxSettingsFileBytes, CountValues(presets.GetRootMap()) + more);
    Q_ASSERT(presets.FitsFileLimits(presets.GetRootMap()));
}

// The wizard's refusal of an import beyond the store's limits.
inline QString BeyondTheLimits(const CPresets& presets)
{
    return QStringLiteral("With this import the settings would take more than %1 or hold more than %2 values (list "
                          "entries and settings), more than Scribant can save. Nothing was imported.")
        .arg(QLocale().formattedDataSize(presets.GetMaxFileBytes(), 0), QLocale().toString(presets.GetMaxFileValues()));
}

} // namespace SettingsLimits
