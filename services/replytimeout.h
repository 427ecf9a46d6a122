#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QNetworkReply;

// Watchdog of one wait for a network reply. Lives as a child of the reply for
// the length of the wait: timeout() closes a reply that is still running, and
// while progress reporting is on, sig_Process reports a value that rises from
// 0 towards the maximum over the progress duration, every 50 ms, and then
// stops. Deleting the watchdog ends both.
class CReplyTimeout : public QObject
{
    Q_OBJECT

public:
    explicit CReplyTimeout(QNetworkReply* reply);

    // Starts the progress reports: from now on, every 50 ms until duration
    // milliseconds have passed, sig_Process(maximum * elapsed / duration).
    void StartProgress(int duration, int maximum);

signals:
    void sig_Process(int Progress);

public slots:
    // Closes the parent reply when it is still running; the reply then
    // finishes with OperationCanceledError. A finished reply is left alone.
    void timeout();
    void slot_Progress();

private:
    QTimer m_timer;
    QElapsedTimer m_started;
    int m_progressDuration = 0;
    int m_progressMaximum = 0;
};
