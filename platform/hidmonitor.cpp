/*
 * Deliver re-emits each device change unchanged as sig_DeviceChange.
 */
#include "platform/hidmonitor.h"

CHidMonitor::CHidMonitor(QObject* parent)
    : QObject(parent)
{
}

void CHidMonitor::Deliver(quint32 event, quint32 deviceType)
{
    emit sig_DeviceChange(event, deviceType);
}
