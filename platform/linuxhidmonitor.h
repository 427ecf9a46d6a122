#pragma once

#include "platform/hidmonitor.h"

#include <QByteArray>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Arrival and removal of hidraw nodes from udev's event stream, read on the
// creating thread through a socket notifier. udev sends an event only after
// its rules ran, so the node's access rights are in place by then.
class CLinuxHidMonitor : public CHidMonitor
{
    Q_OBJECT

public:
    ~CLinuxHidMonitor() override;

    // Null when the event stream cannot be had.
    static CLinuxHidMonitor* Create();

    // The event code for a udev action ("add", "remove", ...).
    static quint32 EventForAction(const QByteArray& action);

private:
    CLinuxHidMonitor(udev* context, udev_monitor* monitor);
    void slot_Readable();

    udev* m_udev;
    udev_monitor* m_monitor;
    QSocketNotifier* m_notifier;
};
