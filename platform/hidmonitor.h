#pragma once

#include <QObject>

// Hands device arrival and removal on to whoever listens, as event codes of
// hidbackend.h and the broadcast device type. Lives on the thread that
// created it.
class CHidMonitor : public QObject
{
    Q_OBJECT

public:
    explicit CHidMonitor(QObject* parent = nullptr);

    void Deliver(quint32 event, quint32 deviceType);

signals:
    void sig_DeviceChange(quint32 event, quint32 deviceType);
};
