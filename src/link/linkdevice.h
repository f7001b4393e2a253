#ifndef LINKDEVICE_H
#define LINKDEVICE_H

class QIODevice;

// Kept for the interface: nothing constructs it. The transport behind a
// network or serial link, closed and released as one.
class LinkDevice
{
public:
    enum Kind { None = 0, Serial = 1, Udp = 2 };

    void setDevice(int kind, QIODevice *device);
    void close();

    QIODevice *device = nullptr;
    int kind = None;
    int port = 8080;
};

#endif // LINKDEVICE_H
