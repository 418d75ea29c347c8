#pragma once

#include <QString>
#include <QStringList>

// The eight option boxes of a shift and the bits of its `Secenekler`.
namespace ShiftOptions {

// Bit of each box, in the order of captions().
constexpr int Bits[8] = {1, 2, 4, 8, 16, 32, 64, 128};
// The box captions by bit order.
const QStringList &captions();
// Boxes (ticked or not, by bit order) ↔ `Secenekler`.
int pack(const bool (&ticked)[8]);
bool isSet(int secenekler, int index);

} // namespace ShiftOptions
