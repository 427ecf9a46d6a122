#pragma once

#include "platform/hidbackend.h"

#include <QEvent>

// The device-change notification that a registered window receives: the
// event code and the broadcast header, for the device manager's
// OnDeviceChange.
class CHidDeviceChangeEvent : public QEvent
{
public:
    CHidDeviceChangeEvent(quint32 code, quint32 deviceType);

    static QEvent::Type EventType();

    quint32 Code() const { return m_code; }
    const CHidBroadcastHeader& Broadcast() const { return m_broadcast; }

private:
    quint32 m_code;
    CHidBroadcastHeader m_broadcast;
};
