#include "presets/listsoverviewheading.h"

#include <QCoreApplication>

namespace {

// A caption of the heading in the user's language, as markup.
QString Caption(const char* text)
{
    return QCoreApplication::translate("QObject", text).toHtmlEscaped();
}

} // namespace

QString ListsOverviewHeading(const QString& title, const QStringList& names, bool allLists, const QDateTime& when)
{
    QStringList escaped;
    escaped.reserve(names.size());
    for (const QString& name : names)
        escaped << name.toHtmlEscaped();

    // Joined piece by piece, so that a "%1" in a name is never filled in.
    // Names keep their blanks as they stand, as in the lists below.
    QString html = QStringLiteral("<table style='white-space: pre-wrap'><tr><td>") + Caption(QT_TRANSLATE_NOOP("QObject", "Hardcopy of:"))
                   + QStringLiteral("&nbsp;&nbsp;&nbsp;</td><td><b>") + title;
    html += QStringLiteral("</b></td></tr><tr><td>")
            + (allLists ? Caption(QT_TRANSLATE_NOOP("QObject", "Presets:"))
                        : Caption(QT_TRANSLATE_NOOP("QObject", "Preset:")))
            + QStringLiteral("</td><td><b>");
    html += escaped.join(QStringLiteral("</b></td></tr><tr><td></td><td><b>"));
    html += QStringLiteral("</b></td></tr><tr><td>") + Caption(QT_TRANSLATE_NOOP("QObject", "Date:"))
            + QStringLiteral("</td><td>");
    html += when.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    html += QStringLiteral("</td></tr></table><br><br><br>");
    return html;
}
