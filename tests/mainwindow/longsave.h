#pragma once

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace ScribantTest {

// A day's transcript as the pane holds it: 1,504,615 characters (2 MB of
// UTF-8) in lines of a few words, within the pane's bounds.
inline QString dayTranscript()
{
    static const QString kLines[] = {
        QStringLiteral("Good morning, the chair opens the session today.\n"),
        QStringLiteral("The committee discussed the new city library and its opening hours.\n"),
        QStringLiteral(u"Gr\u00fc\u00dfe an alle, \u00e9t\u00e9 \u2013 thank you for coming this morning.\n"),
        QStringLiteral("Thank you, chair. I have three short questions about the budget.\n"), QStringLiteral("\n")};
    constexpr qsizetype kSize = 1504615;
    QString text;
    text.reserve(kSize + 128);
    for (int i = 0; text.size() < kSize; ++i)
        text += kLines[i % 5];
    text.truncate(kSize);
    return text;
}

// Watches the progress window of a running save (object name
// "SaveProgress"): counts its showings, runs onFirstShow once just after it
// first shows (from the save's own event loop, so while the save runs), and
// notes every 20 ms what a visible one shows.
class CSaveProgressWatcher : public QObject
{
public:
    struct SSight
    {
        QString label;
        int value;
        int maximum;
        QWidget* parent;
    };

    std::function<void()> onFirstShow;
    int shows = 0;
    QList<SSight> sights;

    CSaveProgressWatcher()
    {
        qApp->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start(20);
    }
    ~CSaveProgressWatcher() override { qApp->removeEventFilter(this); }

    // Whether a progress window exists now, shown or not.
    static bool AnyWindow()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QLatin1String("SaveProgress"))
                return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("SaveProgress")) {
            ++shows;
            if (onFirstShow)
                QTimer::singleShot(0, this, std::exchange(onFirstShow, nullptr));
        }
        return false;
    }

private:
    void Look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (dialog && dialog->objectName() == QLatin1String("SaveProgress") && dialog->isVisible())
                sights.append({dialog->labelText(), dialog->value(), dialog->maximum(), dialog->parentWidget()});
        }
    }

    QTimer m_timer;
};

} // namespace ScribantTest
