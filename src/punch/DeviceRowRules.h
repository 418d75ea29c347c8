#pragma once

#include "punch/DeviceRow.h"

#include <QStringList>

// The rules of the device definitions grid, kept out of the window so the
// command line and the tests apply the same ones.
namespace DeviceRowRules {

// A new row: the connection fields of the row the cursor stands on (none
// for an empty table: "Ethernet", "192.168.1.1", 4370, "COM 1", 115200),
// ticked ("EVET") and "Standart". "NO" is left to the user.
DeviceRow newRow(const DeviceRow *current);

// Before a row is saved: a FaceID device always talks on port 9922 and a
// Visio device on 5005; a Standart row keeps the port typed.
void beforeSave(DeviceRow &row);

// Why the row cannot work, in the words of the grid's messages; empty when
// it can. Checked: the kind and role are given; an Ethernet device has a
// dotted IPv4 address and a port of 1–65535; a serial device names one of
// the ports and speeds the drivers know. The number is the grid's own
// required field.
QString refusal(const DeviceRow &row);

// The serial ports and line speeds of the pick lists.
QStringList serialPorts();
QList<int> baudRates();

} // namespace DeviceRowRules
