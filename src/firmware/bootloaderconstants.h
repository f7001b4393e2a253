#ifndef BOOTLOADERCONSTANTS_H
#define BOOTLOADERCONSTANTS_H

#include <QtGlobal>

// The fixed handshake bytes of the processors' serial bootloader, in one
// place for the worker and anything that plays the bootloader.
//
// A request carries three content bytes: the lead, a stage byte and the tail;
// the two requests differ only in the stage byte. The bootloader answers
// 99 55 <lead> <stage of the request answered>.
namespace BootloaderConstants
{

constexpr quint8 Header0 = 0x99;
constexpr quint8 Header1 = 0x55;
constexpr quint8 HandshakeCommand = 0x38;
constexpr quint8 HandshakeLead = 0x5A; // also the answer byte
constexpr quint8 HandshakeTail = 0xA5;
constexpr quint8 FirstStage = 0x01;
constexpr quint8 SecondStage = 0x02;

} // namespace BootloaderConstants

#endif // BOOTLOADERCONSTANTS_H
