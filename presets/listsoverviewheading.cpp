#include "presets/listsoverviewheading.h"

QString ListsOverviewHeading(const QString& title, const QStringList& names, bool allLists, const QDateTime& when)
{
    QStringList escaped;
    escaped.reserve(names.size());
    for (const QString& name : names)
        escaped << name.toHtmlEscaped();

    // Joined piece by piece, so that a "%1" in a name is never filled in.
    QString html = QStringLiteral("<table><tr><td>Hardcopy of:&nbsp;&nbsp;&nbsp;</td><td><b>") + title;
    html += allLists ? QStringLiteral("</b></td></tr><tr><td>Presets:</td><td><b>")
                     : QStringLiteral("</b></td></tr><tr><td>Preset:</td><td><b>");
    html += escaped.join(QStringLiteral("</b></td></tr><tr><td></td><td><b>"));
    html += QStringLiteral("</b></td></tr><tr><td>Date:</td><td>");
    html += when.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    html += QStringLiteral("</td></tr></table><br><br><br>");
    return html;
}
