#include "services/dialogs/whatsnewbrowser.h"

#include <QImage>
#include <QTextDocument>
#include <QUrl>

CWhatsnewBrowser::CWhatsnewBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Words wider than the page run on instead of being broken: breaking
    // one takes time that grows with the square of its length (a word of
    // 70,000 characters held the window for most of a second).
    setWordWrapMode(QTextOption::WordWrap);
}

QVariant CWhatsnewBrowser::loadResource(int type, const QUrl& name)
{
    const QString scheme = name.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("qrc"))
        return QTextBrowser::loadResource(type, name);
    // Never a null answer: on one the document reads local files by itself,
    // and the picture layout loads the picture's name as a file when the
    // answer is no picture.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QByteArray();
}
