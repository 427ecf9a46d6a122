#pragma once

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QProgressBar>
#include <QString>
#include <QStringList>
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

// Watches the progress band of a running save (object name "SaveProgress",
// a part of the saving window): counts its showings, runs onFirstShow once
// just after it first shows (from the save's own event loop, so while the
// save runs), notes every 20 ms what a visible one shows, and notes every
// window of its own that shows meanwhile.
class CSaveProgressWatcher : public QObject
{
public:
    struct SSight
    {
        QString label;
        int value;
        int maximum;
        QWidget* window; // the window it shows in
        bool isWindow;   // a window of its own
    };

    std::function<void()> onFirstShow;
    int shows = 0;
    QList<SSight> sights;
    // The class names of the windows that showed while watching.
    QStringList windowsShown;

    CSaveProgressWatcher()
    {
        qApp->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start(20);
    }
    ~CSaveProgressWatcher() override { qApp->removeEventFilter(this); }

    // Whether a progress band exists now, shown or not.
    static bool AnyProgress()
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
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(watched)->isWindow())
            windowsShown << QString::fromLatin1(watched->metaObject()->className());
        if (watched->objectName() == QLatin1String("SaveProgress")) {
            ++shows;
            if (onFirstShow)
                QTimer::singleShot(0, this, std::exchange(onFirstShow, nullptr));
        }
        return false;
    }

private:
    void Look()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() != QLatin1String("SaveProgress") || !widget->isVisible())
                continue;
            const auto* label = widget->findChild<QLabel*>();
            const auto* bar = widget->findChild<QProgressBar*>();
            if (label && bar)
                sights.append({label->text(), bar->value(), bar->maximum(), widget->window(), widget->isWindow()});
        }
    }

    QTimer m_timer;
};

} // namespace ScribantTest
