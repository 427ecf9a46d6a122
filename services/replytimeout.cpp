/*
 * A watchdog parented to a reply. timeout() closes the reply if it is still running. StartProgress
 * drives a 50 ms timer whose ticks report linear progress until the duration has passed.
 */
#include "services/replytimeout.h"

#include <QNetworkReply>

namespace {
constexpr int kProgressIntervalMs = 50;
}

CReplyTimeout::CReplyTimeout(QNetworkReply* reply)
    : QObject(reply)
{
    connect(&m_timer, &QTimer::timeout, this, &CReplyTimeout::slot_Progress);
}

void CReplyTimeout::StartProgress(int duration, int maximum)
{
    m_progressDuration = duration;
    m_progressMaximum = maximum;
    m_started.start();
    m_timer.start(kProgressIntervalMs);
}

void CReplyTimeout::timeout()
{
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (reply != nullptr && reply->isRunning())
        reply->close();
}

void CReplyTimeout::slot_Progress()
{
    const qint64 elapsed = m_started.elapsed();
    // A duration of 0 or less stops the timer at the first tick, before any division.
    if (elapsed >= m_progressDuration) {
        m_timer.stop();
        return;
    }
    // The product is widened to 64 bits first; with maximum 100, duration 2000 and 500 ms elapsed,
    // the value is 25.
    emit sig_Process(static_cast<int>(qint64(m_progressMaximum) * elapsed / m_progressDuration));
}
