/*
 * Carries a device-change code and broadcast device type under one event type, registered with Qt
 * once on first use.
 */
#include "platform/hiddevicechangeevent.h"

CHidDeviceChangeEvent::CHidDeviceChangeEvent(quint32 code, quint32 deviceType)
    : QEvent(EventType())
    , m_code(code)
{
    m_broadcast.deviceType = deviceType;
}

QEvent::Type CHidDeviceChangeEvent::EventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
