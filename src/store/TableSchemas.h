#pragma once

#include "store/TableSchema.h"

// Every table layout of the program, defined once.
namespace TableSchemas {

const TableSchema &tatil();
const TableSchema &altDepartman();
const TableSchema &departman();
const TableSchema &mesai();
const TableSchema &izin();
const TableSchema &izinler();
const TableSchema &ayarlar();
const TableSchema &takvim();
const TableSchema &takgun();
const TableSchema &personel();
const TableSchema &cihaz();
const TableSchema &ekucret();
const TableSchema &perSec(); // also the layout of "PerSecRp"
const TableSchema &kayitlar();
const TableSchema &yeralti();
const TableSchema &yemek();
const TableSchema &kredi();
const TableSchema &onlineLog();
const TableSchema &cafeteriaPasses();
const TableSchema &sonuc();
const TableSchema &topSonuc();

} // namespace TableSchemas
