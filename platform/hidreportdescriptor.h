#pragma once

#include "platform/hidbackend.h"

#include <QByteArrayView>

// Reads the report lengths of a HID report descriptor: per report type the
// largest report over all report ids, in whole bytes, plus one for the id
// byte; 0 for a type without reports. False, with *capabilities untouched,
// for a descriptor that is cut short or that the kernel would refuse (report
// id 0, an unbalanced global stack, a report longer than a hidraw buffer).
bool ParseHidReportDescriptor(QByteArrayView descriptor, CHidCapabilities* capabilities);
