#ifndef VARIANTS_H
#define VARIANTS_H

#include <QByteArray>
#include <QList>

// The device family as the tests know it: each variant's inputs and outputs,
// written down apart from the store's own table so that the store is tested
// against it.
namespace variants
{

struct Variant {
    int code;
    // What the handshake answer carries. The code may stand in either byte;
    // the rows try both.
    QByteArray handshake;
    int inputs;
    int outputs;
};

inline const QList<Variant> &all()
{
    static const QList<Variant> table{
        {1, QByteArray::fromHex("0100"), 4, 8},
        {2, QByteArray::fromHex("0002"), 3, 6},
        {3, QByteArray::fromHex("0300"), 2, 8},
        {4, QByteArray::fromHex("0004"), 2, 6},
    };
    return table;
}

inline const Variant &of(int code)
{
    return all().at(code - 1);
}

} // namespace variants

#endif // VARIANTS_H
