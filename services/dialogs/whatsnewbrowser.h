#pragma once

#include <QTextBrowser>

// Shows the what's-new page, which comes from the network: it loads only
// pictures carried inside the page (data: addresses) or compiled into the
// program (qrc:), never a local file, a relative name or anything remote,
// and a click on a link leaves it where it is. It breaks lines only between
// words.
class CWhatsnewBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CWhatsnewBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};
