#include "common/GlobalOperation.h"

QString closingQuestion(GlobalOperation operation)
{
    switch (operation) {
    case GlobalOperation::CarryOver:
        return QStringLiteral("Devir İşlemine geçmeden önce açık olan tüm pencerelerin kapatılması gerekiyor.\n"
                              "Pencereler kapatılsın mı?");
    case GlobalOperation::FileImport:
        return QStringLiteral("Dosyadan Aktarım İşlemine geçmeden önce açık olan tüm pencerelerin kapatılması "
                              "gerekiyor.\nPencereler kapatılsın mı?");
    case GlobalOperation::BackupNow:
        return QStringLiteral("Yedekleme İşlemine geçmeden önce açık olan tüm pencerelerin kapatılması gerekiyor.\n"
                              "Pencereler kapatılsın mı?");
    case GlobalOperation::AutomaticBackup:
        return QStringLiteral("Yedekleme işlemi yapılacak. Önce açık olan tüm pencerelerin kapatılması gerekiyor.\n"
                              "Pencereler kapatılsın mı?");
    }
    return {};
}
