#pragma once

// Result codes of the USB HID device layer and its manager.
enum : int {
    kUsbHidSuccess = 0,
    kUsbHidFailed = 1,
    kUsbHidOpenFailed = 2,
    kUsbHidNotOpen = 3,
    kUsbHidNotRegistered = 5,
    kUsbHidAlreadyRegistered = 6,
    kUsbHidRegisterFailed = 7,
    kUsbHidNoWindow = 9,
    kUsbHidNotPresent = 10,
    kUsbHidReopened = 11,
    kUsbHidNotConnected = 12,
    kUsbHidDevicesChanged = 13,
    kUsbHidNothingToDo = 14,
    kUsbHidOtherEvent = 15,
    kUsbHidWriteFailed = 16,
    kUsbHidWriteTimedOut = 17,
    kUsbHidGetFeatureFailed = 18,
    kUsbHidReadTimedOut = 19,
};
