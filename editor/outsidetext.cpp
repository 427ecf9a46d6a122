#include "editor/outsidetext.h"

#include <QCoreApplication>
#include <QLocale>

bool OutsideTextFits(qsizetype chars)
{
    return chars <= kMaxOutsideTextChars;
}

QString OutsideTextTooLongMessage()
{
    return QCoreApplication::translate("COutsideText",
                                       "The text is longer than %1 characters, the most the text pane takes at once. "
                                       "Nothing was inserted.")
        .arg(QLocale().toString(kMaxOutsideTextChars));
}
