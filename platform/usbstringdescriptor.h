#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// A string descriptor's length field is one byte, so no answer is longer.
constexpr quint16 kUsbStringDescriptorMaxBytes = 255;
// US English, the language asked for when a device offers it.
constexpr quint16 kUsbLanguageUsEnglish = 0x0409;

// The setup fields of a USB control request.
struct CUsbControlRequest
{
    quint8 requestType = 0;
    quint8 request = 0;
    quint16 value = 0;
    quint16 index = 0;
    quint16 length = 0;
};

// A standard GET_DESCRIPTOR request to the device (not to an interface) for
// string descriptor index in language; index 0 with language 0 asks for the
// list of languages the device offers.
CUsbControlRequest UsbStringDescriptorRequest(quint8 index, quint16 language);

// The text of a string descriptor as it arrived: UTF-16 units, little-endian,
// taken as they are (a lone surrogate stays). The descriptor's own length
// counts, cut to the bytes that arrived and to whole units. False, with
// *text untouched, when the bytes hold no string descriptor (too short, a
// length below 2, another descriptor type).
bool DecodeUsbStringDescriptor(QByteArrayView bytes, QString* text);

// The language ids of string descriptor 0, in the device's order; empty when
// the bytes hold none.
QList<quint16> DecodeUsbLanguageList(QByteArrayView bytes);

// US English when the device offers it, else the first language other than
// 0; 0 when there is none.
quint16 ChooseUsbLanguage(const QList<quint16>& languages);
