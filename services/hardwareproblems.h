#pragma once

#include <QStringList>

// Reports of devices that were slow to identify, collected by the device
// enumeration and shown once at start-up. Written and read on the GUI thread.
extern QStringList g_HardwareProblems;
