#include "platform/usbstringdescriptor.h"

#include <linux/usb/ch9.h>

#include <algorithm>

namespace {

// The body of a string descriptor (after its length and type bytes) as far
// as both its length field and the bytes that arrived reach, in whole
// 16-bit units; false when the bytes hold no string descriptor.
bool DescriptorBody(QByteArrayView bytes, QByteArrayView* body)
{
    if (bytes.size() < 2 || quint8(bytes[1]) != USB_DT_STRING)
        return false;
    qsizetype length = std::min<qsizetype>(quint8(bytes[0]), bytes.size());
    if (length < 2)
        return false;
    // An odd length leaves half a unit, which is dropped.
    length -= length % 2;
    *body = bytes.sliced(2, length - 2);
    return true;
}

quint16 UnitAt(QByteArrayView body, qsizetype unit)
{
    return quint16(quint8(body[2 * unit]) | (quint8(body[2 * unit + 1]) << 8));
}

} // namespace

CUsbControlRequest UsbStringDescriptorRequest(quint8 index, quint16 language)
{
    CUsbControlRequest request;
    request.requestType = USB_DIR_IN | USB_TYPE_STANDARD | USB_RECIP_DEVICE;
    request.request = USB_REQ_GET_DESCRIPTOR;
    request.value = quint16((USB_DT_STRING << 8) | index);
    request.index = language;
    request.length = kUsbStringDescriptorMaxBytes;
    return request;
}

bool DecodeUsbStringDescriptor(QByteArrayView bytes, QString* text)
{
    QByteArrayView body;
    if (!DescriptorBody(bytes, &body))
        return false;
    QString decoded;
    decoded.reserve(body.size() / 2);
    for (qsizetype unit = 0; unit < body.size() / 2; ++unit)
        decoded.append(QChar(char16_t(UnitAt(body, unit))));
    *text = decoded;
    return true;
}

QList<quint16> DecodeUsbLanguageList(QByteArrayView bytes)
{
    QList<quint16> languages;
    QByteArrayView body;
    if (!DescriptorBody(bytes, &body))
        return languages;
    for (qsizetype unit = 0; unit < body.size() / 2; ++unit)
        languages.append(UnitAt(body, unit));
    return languages;
}

quint16 ChooseUsbLanguage(const QList<quint16>& languages)
{
    if (languages.contains(kUsbLanguageUsEnglish))
        return kUsbLanguageUsEnglish;
    for (const quint16 language : languages) {
        if (language != 0)
            return language;
    }
    return 0;
}
