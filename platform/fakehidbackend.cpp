/*
 * Stands in for the HID backend in tests: the test adds scripted devices, and the calls a backend
 * answers (listing, opening, reading, writing, features, stop events, monitors) are served from
 * that script under one mutex. Each device keeps its script, a queue of input reports, the output
 * and feature reports written to it, whether it is present, and a generation that Unplug raises.
 * Handles and stop events share one counter. Read and WaitForStop block on one condition variable,
 * which PushInputReport, Unplug, Close and the stop-event calls wake. Counters let a test check
 * how often loading, unloading and reads happened and how many threads are waiting.
 */
#include "platform/fakehidbackend.h"

#include "platform/hidmonitor.h"


#include <chrono>
#include <cstring>

void CFakeHidBackend::AddDevice(const CFakeHidDevice& device)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Devices are only appended, never removed, so the index stored with a handle keeps naming the
    // same device.
    Device added;
    added.script = device;
    m_devices.append(added);
}

void CFakeHidBackend::SetLoadFails(bool fails)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_loadFails = fails;
}

void CFakeHidBackend::SetListFails(bool fails)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_listFails = fails;
}

void CFakeHidBackend::SetMonitorFails(bool fails)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_monitorFails = fails;
}

void CFakeHidBackend::SetTree(const QList<quint32>& ids)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Once set, DeviceTreeOrder answers with these ids; until then it reports the order as
    // unavailable.
    m_tree = ids;
    m_treeAvailable = true;
}

void CFakeHidBackend::PushInputReport(const QString& node, const QByteArray& report)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const int device = DeviceOfNode(node);
    // A report for an unknown node is dropped, but waiting readers are still woken; they find
    // nothing and wait again.
    if (device >= 0)
        m_devices[device].inputs.append(report);
    m_changed.notify_all();
}

void CFakeHidBackend::SetFeatureReply(const QString& node, const QByteArray& report)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const int device = DeviceOfNode(node);
    if (device >= 0)
        m_devices[device].featureReply = report;
}

void CFakeHidBackend::Unplug(const QString& node)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const int device = DeviceOfNode(node);
    if (device < 0)
        return;
    m_devices[device].present = false;
    // Queued input goes with the device, so a Replug does not bring the old reports back.
    m_devices[device].inputs.clear();
    // Raising the generation makes LiveDevice reject every handle opened before now, and such
    // handles keep failing even after Replug.
    ++m_devices[device].generation;
    m_changed.notify_all();
}

void CFakeHidBackend::Replug(const QString& node, const QString& newNode)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const int device = DeviceOfNode(node);
    if (device < 0)
        return;
    // The generation stays, so only handles opened from now on reach the device; it may come back
    // under another node, and lookups by the old name then find nothing.
    m_devices[device].present = true;
    m_devices[device].script.node = newNode;
}

void CFakeHidBackend::Notify(quint32 event, quint32 deviceType)
{
    QList<QPointer<CHidMonitor>> monitors;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The list is copied under the lock and delivered outside it, so Deliver runs without the
        // mutex held and may call back into the backend.
        monitors = m_monitors;
    }
    for (const QPointer<CHidMonitor>& monitor : monitors) {
        // A monitor already deleted shows as a null QPointer and is skipped.
        if (monitor)
            monitor->Deliver(event, deviceType);
    }
}

int CFakeHidBackend::LoadCount() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_loadCount;
}

int CFakeHidBackend::UnloadCount() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_unloadCount;
}

int CFakeHidBackend::OpenHandleCount() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return int(m_handles.size());
}

int CFakeHidBackend::ReadCallCount() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_readCalls;
}

int CFakeHidBackend::ReadersWaiting() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_readersWaiting;
}

int CFakeHidBackend::StopWaiters() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_stopWaiters;
}

bool CFakeHidBackend::ClosedWhileReading() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_closedWhileReading;
}

QList<QByteArray> CFakeHidBackend::OutputReports(const QString& node) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const int device = DeviceOfNode(node);
    return device >= 0 ? m_devices[device].outputs : QList<QByteArray>();
}

QList<QByteArray> CFakeHidBackend::FeatureReports(const QString& node) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const int device = DeviceOfNode(node);
    return device >= 0 ? m_devices[device].features : QList<QByteArray>();
}

bool CFakeHidBackend::Load()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counted even when it fails, so a test sees every attempt.
    ++m_loadCount;
    return !m_loadFails;
}

void CFakeHidBackend::Unload()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_unloadCount;
}

bool CFakeHidBackend::ListInterfaces(QList<CHidInterfaceEntry>* entries)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_listFails)
        return false;
    // Appends to entries without clearing them; unplugged devices are left out, and a failing list
    // appends nothing.
    for (const Device& device : std::as_const(m_devices)) {
        if (device.present)
            entries->append({device.script.node, {device.script.identity}});
    }
    return true;
}

QString CFakeHidBackend::FindNode(const CHidInterfaceRecord& record)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (const Device& device : std::as_const(m_devices)) {
        // An empty identity matches nothing; only a present device is found, under its current
        // node name.
        if (device.present && !record.identity.isEmpty() && device.script.identity == record.identity)
            return device.script.node;
    }
    return QString();
}

quint32 CFakeHidBackend::DeviceId(const CHidInterfaceRecord& record)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (const Device& device : std::as_const(m_devices)) {
        // Unlike FindNode this also answers for an unplugged device; 0 comes back when no device
        // has the identity.
        if (!record.identity.isEmpty() && device.script.identity == record.identity)
            return device.script.deviceId;
    }
    return 0;
}

bool CFakeHidBackend::DeviceTreeOrder(QList<quint32>* ids)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_treeAvailable)
        *ids = m_tree;
    return m_treeAvailable;
}

int CFakeHidBackend::Open(const QString& node, CHidAccess access)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const int device = DeviceOfNode(node);
    if (device < 0 || !m_devices[device].present)
        return kInvalidHidHandle;
    const CFakeHidDevice& script = m_devices[device].script;
    // Each access mode is granted only by its own flag: ReadWrite, for instance, is not granted by
    // readAccess and writeAccess together.
    const bool allowed = (access == CHidAccess::ReadWrite && script.readWriteAccess)
                         || (access == CHidAccess::QueryOnly && script.queryAccess)
                         || (access == CHidAccess::Read && script.readAccess)
                         || (access == CHidAccess::Write && script.writeAccess);
    if (!allowed)
        return kInvalidHidHandle;
    const int handle = m_nextHandle++;
    // The handle remembers the device index and its generation at this moment, which LiveDevice
    // compares later to tell a handle from before an Unplug.
    m_handles.insert(handle, {device, m_devices[device].generation, access});
    return handle;
}

void CFakeHidBackend::Close(int handle)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A close while a Read on this handle still waits is recorded for the test; the waiter is then
    // woken, finds its handle gone and returns Failed.
    if (m_readsWaiting.value(handle) > 0)
        m_closedWhileReading = true;
    m_handles.remove(handle);
    m_changed.notify_all();
}

bool CFakeHidBackend::GetCapabilities(int handle, CHidCapabilities* capabilities)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Device* device = LiveDevice(handle);
    if (!device || device->script.capabilitiesFail)
        return false;
    *capabilities = device->script.capabilities;
    return true;
}

bool CFakeHidBackend::GetAttributes(int handle, CHidAttributes* attributes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Device* device = LiveDevice(handle);
    if (!device)
        return false;
    *attributes = device->script.attributes;
    return true;
}

bool CFakeHidBackend::GetString(int handle, CHidString which, int index, QString* text)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Device* device = LiveDevice(handle);
    if (!device)
        return false;
    // The fake clock advances by the script's delay on every call to a live device, whether or not
    // a string comes back, so tests see slow lookups through ClockMs without waiting.
    m_clockMs += device->script.stringDelayMs;
    QString value;
    switch (which) {
    case CHidString::Manufacturer:
        value = device->script.manufacturer;
        break;
    case CHidString::Product:
        value = device->script.product;
        break;
    case CHidString::SerialNumber:
        value = device->script.serialNumber;
        break;
    case CHidString::Indexed:
        value = device->script.indexedStrings.value(index);
        break;
    }
    // An empty string counts as missing, as does an index with no indexed string.
    if (value.isEmpty())
        return false;
    *text = value;
    return true;
}

bool CFakeHidBackend::SetInputBufferCount(int handle, int count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Any positive count is accepted for a live handle; nothing is stored.
    return LiveDevice(handle) && count > 0;
}

CHidIo CFakeHidBackend::Read(int handle, int stopEvent, quint8* buffer, int length, bool prependId, int timeoutMs,
                             int* received)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Every call is counted, calls on closed handles included.
    ++m_readCalls;
    *received = 0;
    if (!m_handles.contains(handle))
        return CHidIo::Failed;
    // With a negative timeout the deadline goes unused and the wait has no end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        // A signalled stop event is consumed here, so one signal ends one Read, and it wins over
        // queued input.
        if (stopEvent >= 0 && m_stopEvents.value(stopEvent)) {
            m_stopEvents[stopEvent] = false;
            return CHidIo::Stopped;
        }
        // Checked again after each wait: a handle closed meanwhile fails instead of reporting an
        // unplug.
        if (!m_handles.contains(handle))
            return CHidIo::Failed;
        Device* device = LiveDevice(handle);
        if (!device)
            return CHidIo::NotConnected;
        if (!device->inputs.isEmpty()) {
            const QByteArray report = device->inputs.takeFirst();
            const int offset = prependId ? 1 : 0;
            // With prependId a report id of 0 comes first and the report follows, cut to fit: a
            // 10-byte report into an 8-byte buffer gives the id plus 7 bytes, received 8.
            const int count = int(std::min<qsizetype>(report.size(), length - offset));
            if (count <= 0)
                return CHidIo::Failed;
            if (prependId)
                buffer[0] = 0;
            std::memcpy(buffer + offset, report.constData(), size_t(count));
            *received = count + offset;
            return CHidIo::Done;
        }
        // Checked only after the queue, so a report already queued comes back even with a timeout
        // of 0.
        if (timeoutMs >= 0 && std::chrono::steady_clock::now() >= deadline)
            return CHidIo::TimedOut;
        // These counts let a test wait until a reader blocks, and let Close tell that it cut a
        // read off.
        ++m_readersWaiting;
        ++m_readsWaiting[handle];
        if (timeoutMs < 0)
            m_changed.wait(lock);
        else
            m_changed.wait_until(lock, deadline);
        --m_readsWaiting[handle];
        --m_readersWaiting;
    }
}

CHidIo CFakeHidBackend::Write(int handle, const quint8* data, int length, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Device* device = LiveDevice(handle);
    if (!device)
        return CHidIo::NotConnected;
    // A QueryOnly handle may not write; the scripted timeout applies only to a bounded wait, so
    // with a negative timeout the report is still taken.
    if (m_handles.value(handle).access == CHidAccess::QueryOnly || device->script.writeFails)
        return CHidIo::Failed;
    if (device->script.writeTimesOut && timeoutMs >= 0)
        return CHidIo::TimedOut;
    device->outputs.append(QByteArray(reinterpret_cast<const char*>(data), length));
    return CHidIo::Done;
}

bool CFakeHidBackend::SetFeature(int handle, const quint8* data, int length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Device* device = LiveDevice(handle);
    if (!device || device->script.featureFails)
        return false;
    device->features.append(QByteArray(reinterpret_cast<const char*>(data), length));
    return true;
}

bool CFakeHidBackend::GetFeature(int handle, quint8* buffer, int length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Device* device = LiveDevice(handle);
    if (!device || device->script.featureFails)
        return false;
    // The buffer is cleared first, so a shorter reply leaves zeros behind it; a longer one is cut
    // to length.
    std::memset(buffer, 0, size_t(length));
    std::memcpy(buffer, device->featureReply.constData(),
                size_t(std::min<qsizetype>(device->featureReply.size(), length)));
    return true;
}

int CFakeHidBackend::CreateStopEvent()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Stop events draw from the handle counter, so their numbers never equal a device handle.
    const int handle = m_nextHandle++;
    m_stopEvents.insert(handle, false);
    return handle;
}

void CFakeHidBackend::SignalStopEvent(int stopEvent)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopEvents.contains(stopEvent))
        m_stopEvents[stopEvent] = true;
    m_changed.notify_all();
}

void CFakeHidBackend::CloseStopEvent(int stopEvent)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stopEvents.remove(stopEvent);
    // Waking the waiters lets a WaitForStop on this event return once it is gone.
    m_changed.notify_all();
}

void CFakeHidBackend::WaitForStop(int stopEvent)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Lets a test see that a thread is blocked here.
    ++m_stopWaiters;
    // Returns when the event is signalled or closed; a signal is consumed, as in Read.
    while (m_stopEvents.contains(stopEvent) && !m_stopEvents.value(stopEvent))
        m_changed.wait(lock);
    if (m_stopEvents.contains(stopEvent))
        m_stopEvents[stopEvent] = false;
    --m_stopWaiters;
}

CHidMonitor* CFakeHidBackend::CreateMonitor()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_monitorFails)
        return nullptr;
    auto* monitor = new CHidMonitor;
    // The backend keeps only a guarded pointer, so a deleted monitor leaves no dangling entry.
    m_monitors.append(monitor);
    return monitor;
}

qint64 CFakeHidBackend::ClockMs()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_clockMs;
}

// Called with m_mutex held; the first device with the node wins, and an unplugged device is still
// found under its last node.
int CFakeHidBackend::DeviceOfNode(const QString& node) const
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].script.node == node)
            return i;
    }
    return -1;
}

// Called with m_mutex held; null for a closed handle, an unplugged device, or a handle from before
// the last Unplug.
CFakeHidBackend::Device* CFakeHidBackend::LiveDevice(int handle)
{
    const auto it = m_handles.constFind(handle);
    if (it == m_handles.constEnd())
        return nullptr;
    Device& device = m_devices[it->device];
    return device.present && device.generation == it->generation ? &device : nullptr;
}
