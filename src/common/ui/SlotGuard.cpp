#include "common/ui/SlotGuard.h"

#include "common/VeskError.h"

#include <new>

namespace SlotGuard {

QString describe(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const VeskError &e) {
        return e.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Bellek yetersiz; işlem yapılamadı. Açık pencerelerden bazılarını kapatıp yeniden deneyin.");
    } catch (const std::exception &e) {
        return QStringLiteral("İşlem beklenmeyen bir hatayla yarıda kaldı: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
    }
    return QStringLiteral("İşlem bilinmeyen bir hatayla yarıda kaldı.");
}

} // namespace SlotGuard
