/*
 * Turns udev's netlink events for the hidraw subsystem into HID monitor events. Create builds the
 * udev context and a filtered, receiving monitor. The constructor watches that monitor's socket
 * with a notifier. Each readable signal drains the waiting events, maps their action and delivers
 * them.
 */
#include "platform/linuxhidmonitor.h"

#include "platform/hidbackend.h"

#include <QSocketNotifier>

#include <libudev.h>

CLinuxHidMonitor::CLinuxHidMonitor(udev* context, udev_monitor* monitor)
    : m_udev(context)
    , m_monitor(monitor)
    , m_notifier(new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &CLinuxHidMonitor::slot_Readable);
}

CLinuxHidMonitor::~CLinuxHidMonitor()
{
    delete m_notifier;
    udev_monitor_unref(m_monitor);
    udev_unref(m_udev);
}

CLinuxHidMonitor* CLinuxHidMonitor::Create()
{
    udev* context = udev_new();
    if (!context)
        return nullptr;
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0 || udev_monitor_get_fd(monitor) < 0) {
        udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    return new CLinuxHidMonitor(context, monitor);
}

quint32 CLinuxHidMonitor::EventForAction(const QByteArray& action)
{
    if (action == "add")
        return kHidEventArrival;
    if (action == "remove")
        return kHidEventRemoveComplete;
    // Any other udev action, such as change, only reports that the nodes changed.
    return kHidEventNodesChanged;
}

void CLinuxHidMonitor::slot_Readable()
{
    // The socket is non-blocking: take every event that is waiting.
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const QByteArray action(udev_device_get_action(device));
        // The action text belongs to the device, so it is copied before the device is released.
        udev_device_unref(device);
        Deliver(EventForAction(action), kHidDeviceTypeInterface);
    }
}
