#pragma once

#include "common/ui/CodeComboBox.h"
#include "common/ui/DisplayDelegate.h"

// The fixed pick lists of the definitions pages.
namespace DefinitionLists {

QList<CodeComboBox::Entry> weekdays();        // "Yok" 0, "Pazartesi" 1 … "Pazar" 7
QList<CodeComboBox::Entry> overtimeClasses(); // "Yok" 0 … "Dini Bayram" 5
QList<CodeComboBox::Entry> shiftDay();        // "Aynı Gün" 0, "Sonraki Gün" 1, "Önceki Gün" -1
QList<CodeComboBox::Entry> leaveKinds();      // "Ücretli" 1 … "Yıllık" 5
QList<CodeComboBox::Entry> holidayKinds();    // "Tam Gün Resmi Tatil" 0 … "Yarım Gün Dini Bayram" 3

// Grid texts: a code as its list text (empty for other values), a flag as
// "Var" when above zero and "Yok" otherwise.
DisplayDelegate::Format listText(const QList<CodeComboBox::Entry> &entries);
DisplayDelegate::Format varYok();

} // namespace DefinitionLists
