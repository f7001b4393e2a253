/*
 * Holds a serial or UDP device; on close it flushes, closes and deletes that device, then resets
 * the kind to None.
 */
#include "linkdevice.h"

#include <QSerialPort>
#include <QUdpSocket>

void LinkDevice::setDevice(int kind, QIODevice *device)
{
    this->kind = kind;
    this->device = device;
}

void LinkDevice::close()
{
    // Any other kind returns at once and leaves the device pointer as it is.
    if (kind != Serial && kind != Udp)
        return;
    if (device) {
        if (kind == Serial)
            static_cast<QSerialPort *>(device)->flush();
        else
            static_cast<QUdpSocket *>(device)->flush();
        device->close();
        delete device;
    }
    kind = None;
    device = nullptr;
}
